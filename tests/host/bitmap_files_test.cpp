/*
 * Checks the store that keeps painted bitmaps as files between runs: what is kept comes back
 * unchanged, a file that does not fit its key or its maker is refused and then replaced, and the
 * folder keeps to its size. Bitmaps go in through `keep`, which flushes so that the file exists
 * before the test touches it, and come back through `read`, which gives nothing for a refused
 * file. The tests also work behind the store's back, forging, renaming and ageing its files on
 * disk.
 */
#include "host/paint/bitmap_files.h"

#include <gmock/gmock.h>

#include <functional>

#include "host/paint/byte_hash.h"
#include "support/scratch_folder.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// These 27 characters are written into the file after 72 bytes of fixed header, so the pixels
// begin at byte 99.
constexpr std::string_view libraries = "cairo 1.16.0, pixman 0.42.2";
/// Where the header keeps the format number and the size, as written by this version.
constexpr std::size_t format_at = 16;
// Width and height take four bytes each, at 40 and 44.
constexpr std::size_t size_at = 40;

class BitmapFilesTest : public testing::Test {
protected:
    // The seed shifts every pixel by 7919, so samples of different seeds differ throughout while
    // their size stays the same. Sums stay far below 2^24 for the seeds used here and leave the
    // alpha byte at 0xFF, as the bitmap's opaque flag claims.
    static std::shared_ptr<const Bitmap> sample(std::uint32_t seed) {
        Bitmap bitmap{{{37, 21}, {}}, {-3.5, 12}, 0, true};
        for (int at = 0; at < 37 * 21; ++at) bitmap.image.pixels.push_back(0xFF000000U | (seed * 7919U + at * 131U));
        return std::make_shared<const Bitmap>(std::move(bitmap));
    }

    /// Keeps the bitmap and waits for its file.
    static void keep(BitmapFiles& files, const BitmapFiles::Key& key, std::shared_ptr<const Bitmap> bitmap) {
        files.keep(key, std::move(bitmap));
        files.flush();
    }

    static std::string contents(const fs::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
    static void overwrite(const fs::path& file, const std::string& bytes) {
        // Replaces the whole file. The stream is a temporary and closes at the end of the
        // statement, so the bytes are written out on return.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    ScratchFolder folder;
    const BitmapFiles::Key key{11, 22};
};

TEST_F(BitmapFilesTest, AKeptBitmapComesBackByteForByteAtTheNextStart) {
    const auto kept = sample(1);
    {
        // This store is gone before the next one is made, which then has nothing but the folder to
        // read from.
        BitmapFiles files(folder.path(), std::string(libraries));
        keep(files, key, kept);
    }
    const std::optional<Bitmap> read = BitmapFiles(folder.path(), std::string(libraries)).read(key);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image.size, kept->image.size);
    EXPECT_TRUE(read->image.pixels == kept->image.pixels);
    EXPECT_EQ(read->offset.x, kept->offset.x);
    EXPECT_EQ(read->offset.y, kept->offset.y);
    EXPECT_TRUE(read->opaque);
}

TEST_F(BitmapFilesTest, AFileThatIsDamagedOrMadeFromAnythingElseIsNeverReadAndIsReplaced) {
    // The checksum of a small file, as the store seals it, for files forged with a sound checksum.
    const auto reseal = [](std::string& bytes) {
        const std::size_t pixels_at = 72 + libraries.size();
        const std::string_view pixels = std::string_view(bytes).substr(pixels_at, bytes.size() - pixels_at - 8);
        // The hash of everything ahead of the pixels is the seed for the hash of the pixels, so
        // one number covers both. The last eight bytes hold it and are left out.
        const std::uint64_t checksum = hash_bytes(pixels, hash_bytes(std::string_view(bytes).substr(0, pixels_at)));
        bytes.replace(bytes.size() - 8, 8, reinterpret_cast<const char*>(&checksum), 8);
    };
    const auto put = [](std::string& bytes, std::size_t at, std::uint32_t value) {
        bytes.replace(at, 4, reinterpret_cast<const char*>(&value), 4);
    };
    BitmapFiles files(folder.path(), std::string(libraries));
    const fs::path file = files.file(key);
    // Each damage, done to the file of `key`, or the file of another bitmap put in its place.
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"cut short", [&] { fs::resize_file(file, fs::file_size(file) - 9); }},
        {"too long", [&] { overwrite(file, contents(file) + "purr"); }},
        {"a pixel byte flipped",
         [&] {
             std::string bytes = contents(file);
             // One bit, 92 bytes ahead of the checksum and thus among the pixels, while the header
             // and the file's length stay as they were.
             bytes[bytes.size() - 100] ^= 0x01;
             overwrite(file, bytes);
         }},
        {"another pose's",
         [&] {
             // A sound file with the very same picture, under the wrong name: what gives it away
             // is the key it was made for.
             keep(files, {12, 22}, sample(1));
             fs::rename(files.file({12, 22}), file);
         }},
        {"other drawings'",
         [&] {
             keep(files, {11, 23}, sample(1));
             fs::rename(files.file({11, 23}), file);
         }},
        {"painted by other libraries",
         [&] {
             // The names are as long as those of `libraries`, so nothing in the file moves and the
             // text itself has to be compared.
             BitmapFiles others(folder.path(), "cairo 1.18.0, pixman 0.42.2");
             keep(others, key, sample(1));
             fs::rename(others.file(key), file);
         }},
        {"of another format",
         [&] {
             std::string bytes = contents(file);
             put(bytes, format_at, BitmapFiles::format + 1);
             // With a sound checksum the file can be refused for its format alone.
             reseal(bytes);
             overwrite(file, bytes);
         }},
        {"claiming a huge size",
         [&] {
             std::string bytes = contents(file);
             // 2^20 by 2^20 pixels would take 4 TiB at four bytes each, so the claim has to be
             // refused before memory is set aside for it.
             put(bytes, size_at, 1U << 20U);
             put(bytes, size_at + 4, 1U << 20U);
             reseal(bytes);
             overwrite(file, bytes);
         }},
    };
    for (const auto& [damage, done] : damages) {
        SCOPED_TRACE(damage);
        keep(files, key, sample(1));
        // Shows that the file was good until now, so the refusal below is due to the damage.
        ASSERT_TRUE(files.read(key));
        done();
        EXPECT_FALSE(files.read(key));
        // Another seed than before, so that the old picture cannot pass for the replacement.
        keep(files, key, sample(2));
        const std::optional<Bitmap> replaced = files.read(key);
        ASSERT_TRUE(replaced);
        EXPECT_TRUE(replaced->image.pixels == sample(2)->image.pixels);
    }
}

TEST_F(BitmapFilesTest, TheFolderStaysWithinItsBoundByLettingGoOfWhatWasUsedLongestAgo) {
    const auto size = [&] {
        std::uintmax_t total = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) total += entry.file_size();
        return total;
    };
    BitmapFiles probe(folder.path(), std::string(libraries));
    keep(probe, {1, 0}, sample(1));
    const std::uintmax_t one = size();

    // Room for two files and a half: the third one kept below forces one out.
    BitmapFiles files(folder.path(), std::string(libraries), one * 5 / 2);
    keep(files, {2, 0}, sample(2));
    const auto now = fs::file_time_type::clock::now();
    // Files written moments apart could carry the same time, so their ages are set by hand.
    fs::last_write_time(files.file({1, 0}), now - std::chrono::minutes(2));
    fs::last_write_time(files.file({2, 0}), now - std::chrono::minutes(1));
    // Reading the older one makes it the newest.
    ASSERT_TRUE(files.read({1, 0}));
    keep(files, {3, 0}, sample(3));
    EXPECT_LE(size(), one * 5 / 2);
    EXPECT_TRUE(files.read({1, 0}));
    EXPECT_FALSE(files.read({2, 0}));
    EXPECT_TRUE(files.read({3, 0}));
}

}  // namespace
}  // namespace host
