/*
 * Tests MyFile against files kept in memory: which bytes it stores, what it reads back, and which
 * contents it refuses. A test starts with its own storage and a MyFile named "photo", so it can
 * inspect or replace the stored bytes without going through MyFile.
 */
#include "common/my_file.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/memory_storage.h"

namespace mewcrest {
namespace {

using platform::Bytes;

class MyFileTest : public testing::Test {
protected:
    support::MemoryFiles storage;
    MyFile file{storage, "photo"};
};

TEST_F(MyFileTest, WritesEachLengthOfHeader) {
    // The header is 0x0C, then length * 2 + 1 in groups of seven bits, highest first, with the top
    // bit set while more follow. 64 gives 129, hence 0x81, 0x01. A fourth byte holds eight bits,
    // so 0x2000FF ends in a plain 0xFF.
    const std::pair<std::size_t, Bytes> cases[] = {
        {0, {0x0C, 0x01}},
        {63, {0x0C, 0x7F}},
        {64, {0x0C, 0x81, 0x01}},
        {8191, {0x0C, 0xFF, 0x7F}},
        {8192, {0x0C, 0x81, 0x80, 0x01}},
        {0xFFFFF, {0x0C, 0xFF, 0xFF, 0x7F}},
        {0x100000, {0x0C, 0x80, 0xC0, 0x80, 0x01}},
        {0x2000FF, {0x0C, 0x81, 0x80, 0x81, 0xFF}},
    };
    for (auto [size, expected] : cases) {
        Bytes bytes(size);
        std::iota(bytes.begin(), bytes.end(), 0);
        expected.insert(expected.end(), bytes.begin(), bytes.end());

        file.write_new(bytes);
        EXPECT_TRUE(storage.read("photo") == expected) << size;
        EXPECT_TRUE(file.read() == bytes) << size;
    }
}

TEST_F(MyFileTest, ReadsTheFirstOfSeveralValues) {
    file.write_append({1, 2});
    file.write_append({3});
    // 5 is 2 * 2 + 1 and 3 is 1 * 2 + 1: an append adds a value with its own header.
    EXPECT_EQ(storage.read("photo"), (Bytes{0x0C, 5, 1, 2, 0x0C, 3, 3}));
    EXPECT_EQ(file.read(), (Bytes{1, 2}));
}

TEST_F(MyFileTest, AMissingFileIsNoError) {
    file.write_new({1});
    file._delete();
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(file.read());
    EXPECT_NO_THROW(file._delete());
}

TEST_F(MyFileTest, AnythingButAByteArrayIsAnError) {
    // 0x02 has its lowest bit clear, so it is no length, and 0x07 promises three bytes where two
    // follow.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"a plain PNG", {0x89, 'P', 'N', 'G'}},
        {"no length", {0x0C}},
        {"half a length", {0x0C, 0x81}},
        {"a reference", {0x0C, 0x02, 1}},
        {"a byte short", {0x0C, 0x07, 1, 2}},
        {"256 MB promised", {0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 1}},
    };
    for (const auto& [name, bytes] : cases) {
        storage.write("photo", bytes);
        EXPECT_THROW(file.read(), platform::FileError) << name;
    }
}

}  // namespace
}  // namespace mewcrest
