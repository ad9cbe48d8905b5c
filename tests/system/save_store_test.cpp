/*
 * Saves progress to a real folder, spoils the file behind the store's back and opens it again. The
 * second store must bring back the flushed progress, keep the spoiled file under another name and
 * log the reason.
 */
#include "system/save_store.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "host/storage/disk_stores.h"
#include "support/scratch_folder.h"

namespace mewcrest {
namespace {

TEST(SaveStore, ADamagedRecordIsSetAsideAndThePlayerKeepsTheirProgress) {
    const ScratchFolder scratch;
    host::DataFolder folder(scratch.path(), std::make_unique<host::UnsyncedDisk>());
    std::ostringstream log;
    host::DiskStores stores(folder, log);

    SaveStore first(stores, "mewcrest");
    EXPECT_FALSE(first.data.ini);
    first.data.ini = true;
    first.data.okane = 4321;
    ASSERT_TRUE(first.flush());

    auto damaged = nlohmann::json::parse(scratch.read("mewcrest.json"));
    // An acceptable value, there only to show which copy was loaded; the next line is what gets
    // the file refused.
    damaged["okane"] = 1;
    damaged["derunaiIdx"] = 0;
    scratch.write("mewcrest.json", damaged.dump());

    const SaveStore second(stores, "mewcrest");
    EXPECT_TRUE(second.data.ini);
    EXPECT_EQ(second.data.okane, 4321);
    EXPECT_EQ(scratch.read("mewcrest.json.damaged-1"), damaged.dump());
    EXPECT_THAT(log.str(), testing::HasSubstr("derunaiIdx: out of range"));
}

}  // namespace
}  // namespace mewcrest
