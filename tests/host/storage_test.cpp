/*
 * Checks that saves, files and assets on disk survive damage, failing disks and a killed game. A
 * `Fault` picks one step of the disk and `FaultyDisk` counts steps and fails at that one, while
 * `for_each_fault` repeats a trial with the fault one step later each time until the trial outruns
 * it. `Game` stands for one run of the program over a folder. A folder in use is locked, so a run
 * has to end before the next one opens the same folder, which is why many of them are temporaries
 * or sit in a block.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "host/storage/disk_assets.h"
#include "host/storage/disk_files.h"
#include "host/storage/disk_stores.h"
#include "support/scratch_folder.h"

namespace host {
namespace {

using platform::Bytes;
using platform::FileError;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The first fails a single step, the second that step and all later ones, and the third ends the
// run there.
enum class Mishap { one_error, lasting_error, kill };

// Neither a FileError nor a standard exception, so handlers for those let it pass, much as a
// killed process gets no chance to recover.
struct Killed {};

/// Which step of the disk goes wrong, counting from 1, and how.
struct Fault {
    Mishap mishap = Mishap::one_error;
    int step = 0;
    int steps_taken = 0;

    // Step 0 stands for a disk without faults.
    bool struck() const { return step > 0 && steps_taken >= step; }
};

// Works on real files, but each call counts as a step that may fail first.
class FaultyDisk : public UnsyncedDisk {
public:
    explicit FaultyDisk(Fault& fault) : fault_(fault) {}

    std::string read(const Path& path) const override { return step(), Disk::read(path); }
    void write(const Path& path, std::string_view contents) override {
        step();
        // Leaves half of the contents in place for the second step to fail on, as a disk that
        // fills up midway would. Of the 12 bytes of a save of 2 coins, 6 are written.
        Disk::write(path, contents.substr(0, contents.size() / 2));
        step();
        Disk::write(path, contents);
    }
    void sync(const Path&) override { step(); }
    void rename(const Path& from, const Path& to) override { step(), Disk::rename(from, to); }
    void remove(const Path& path) override { step(), Disk::remove(path); }

private:
    void step() const {
        ++fault_.steps_taken;
        if (!fault_.struck()) return;
        if (fault_.mishap == Mishap::kill) throw Killed{};
        // With step 2 and one_error, step 1 passes, step 2 throws and step 3 passes again. With
        // lasting_error, step 3 throws as well.
        if (fault_.mishap == Mishap::lasting_error || fault_.steps_taken == fault_.step) throw FileError("disk full");
    }

    // Held by reference, so a test can read the count and can mend the disk in the middle of a
    // run.
    Fault& fault_;
};

/// Runs `trial` with each mishap at each step, until a run takes too few steps to meet its fault.
void for_each_fault(const std::function<void(Fault&)>& trial) {
    for (const Mishap mishap : {Mishap::one_error, Mishap::lasting_error, Mishap::kill}) {
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << "mishap " << static_cast<int>(mishap) << " at step " << step);
            Fault fault{mishap, step};
            trial(fault);
            // A run that met its fault may have more steps behind it, so the next one is tried.
            if (fault.struck()) continue;
            // At least three steps must have met the fault. Otherwise the trial hardly touched the
            // faulty disk and would prove nothing.
            EXPECT_GT(step, 3);
            break;
        }
    }
}

/// One run of a game whose save is a number of coins, never negative.
struct Game {
    explicit Game(const ScratchFolder& data) : folder(data.path()) {}
    Game(const ScratchFolder& data, Fault& fault) : folder(data.path(), std::make_unique<FaultyDisk>(fault)) {}

    bool save(int coins) { return stores.flush("save", {{"coins", coins}}); }
    std::optional<int> load() {
        int coins = 0;
        // The store learns from an exception that the contents are no good, be it thrown by the
        // JSON library over a wrong shape or by the check below.
        const bool found = stores.load("save", [&](const nlohmann::json& save) {
            coins = save.at("coins");
            if (coins < 0) throw std::range_error("coins below 0");
        });
        return found ? std::optional(coins) : std::nullopt;
    }

    // Built first and destroyed last, since the stores and the files both work on it.
    DataFolder folder;
    std::ostringstream log;
    DiskStores stores{folder, log};
    DiskFiles files{folder};
};

TEST(Stores, OutliveTheGameAsPlainJson) {
    const ScratchFolder data;
    {
        Game first(data);
        EXPECT_EQ(first.load(), std::nullopt);
        EXPECT_TRUE(first.save(7));
        EXPECT_EQ(first.log.str(), "");
    }
    EXPECT_EQ(data.read("save.json"), "{\"coins\":7}\n");
    EXPECT_EQ(Game(data).load(), 7);
}

TEST(Stores, AFaultAtAnyStepOfAFlushLeavesTheOldOrTheNew) {
    for_each_fault([](Fault& fault) {
        const ScratchFolder data;
        Game(data).save(1);
        try {
            const bool saved = Game(data, fault).save(2);
            // The return value has to tell the truth: true goes with the new contents, false with
            // the old ones untouched.
            EXPECT_EQ(data.read("save.json"), saved ? "{\"coins\":2}\n" : "{\"coins\":1}\n");
        } catch (const Killed&) {
        }
        EXPECT_THAT(data.read("save.json.good"), AnyOf("{\"coins\":1}\n", "{\"coins\":2}\n"));
        Game next(data);
        EXPECT_THAT(next.load(), AnyOf(1, 2));
        // An empty log means that the next run found no damage, even after a kill in the middle of
        // a write.
        EXPECT_EQ(next.log.str(), "");
    });
}

TEST(Stores, ADamagedStoreIsSetAsideAndItsLatestCopyTakesItsPlace) {
    const ScratchFolder data;
    // Cut short, empty, not text, not an object, without coins, and well formed but refused by the
    // game. The length is given for the third because it starts with a zero byte.
    const std::vector<std::string> damages{"{\"coi", "", {"\0\xFF\xFE", 3}, "[7]", "{}", "{\"coins\":-1}"};
    for (int i = 0; i < std::ssize(damages); ++i) {
        Game(data).save(i);
        data.write("save.json", damages[i]);

        Game game(data);
        EXPECT_EQ(game.load(), i);
        // The second load finds the store repaired, so the log below still holds a single line.
        EXPECT_EQ(game.load(), i);
        EXPECT_THAT(game.log.str(), testing::MatchesRegex("[^\n]*save.json is damaged[^\n]*last good copy\n"));
    }
    for (int i = 0; i < std::ssize(damages); ++i) {
        EXPECT_EQ(data.read("save.json.damaged-" + std::to_string(i + 1)), damages[i]);
    }
}

TEST(Stores, AStoreBroughtFromElsewhereGetsACopyByBeingLoaded) {
    const ScratchFolder data;
    Game(data).save(1);
    data.write("save.json", "{\"coins\": 50}");
    EXPECT_EQ(Game(data).load(), 50);
    // Coming back as 50 and not as 1 shows that the load above renewed the copy.
    data.write("save.json", "garbled");
    EXPECT_EQ(Game(data).load(), 50);
}

TEST(Stores, AFaultAtAnyStepOfARecoveryLosesNeitherTheCopyNorTheDamagedFile) {
    for_each_fault([](Fault& fault) {
        const ScratchFolder data;
        Game(data).save(1);
        data.write("save.json", "garbled");
        try {
            Game game(data, fault);
            // Saves only on top of something loaded, so a copy that could not be read is not
            // written over by this trial.
            if (game.load()) game.save(2);
        } catch (const Killed&) {
        }
        // A copy that could not be read is set aside in its turn.
        if (data.read("save.json.good.damaged-1") != "{\"coins\":1}\n") {
            EXPECT_THAT(Game(data).load(), AnyOf(1, 2));
        }
        EXPECT_EQ(data.read("save.json.damaged-1"), "garbled");
    });
}

TEST(Stores, ANewGameOverwritesNoDamagedFileEvenWhenItCouldNotBeMovedAtFirst) {
    const ScratchFolder data;
    data.write("save.json", "garbled");
    data.write("save.json.good", "garbled too");
    Fault fault{Mishap::lasting_error, 1};
    Game game(data, fault);
    EXPECT_EQ(game.load(), std::nullopt);
    // The damaged file could not be moved out of the way, so the save is refused instead of
    // overwriting it.
    EXPECT_FALSE(game.save(0));

    // Mends the disk under the running game, whose next save can then set both files aside.
    fault = {};
    EXPECT_TRUE(game.save(0));
    EXPECT_EQ(data.read("save.json.damaged-1"), "garbled");
    EXPECT_EQ(data.read("save.json.good.damaged-1"), "garbled too");
}

TEST(DataFolder, SyncsAFileBeforeItTakesItsNameAndTheFolderAfter) {
    struct WatchedDisk : Disk {
        MOCK_METHOD(void, sync, (const Path&), (override));
        MOCK_METHOD(void, rename, (const Path&, const Path&), (override));
    };
    const ScratchFolder data;
    auto disk = std::make_unique<WatchedDisk>();
    const testing::InSequence in_order;
    // The contents go first: a rename that reached the disk ahead of them could leave the name on
    // an incomplete file after a power cut. The temporary name is left open here.
    EXPECT_CALL(*disk, sync(testing::Ne(data.path())));
    EXPECT_CALL(*disk, rename(testing::_, data.path() / "photo"));
    EXPECT_CALL(*disk, sync(data.path()));
    DataFolder(data.path(), std::move(disk)).replace("photo", "pixels");
}

TEST(DataFolder, IsRefusedWhileInUseOrWhereItCannotBeMade) {
    const ScratchFolder scratch;
    const auto path = scratch.path() / "new/data";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<FileError>(HasSubstr("new/data: it is locked")));
    }
    EXPECT_NO_THROW(DataFolder{path});

    // A plain file where a parent folder is needed, so the path cannot be made.
    scratch.write("file", "");
    EXPECT_THAT([&] { DataFolder folder(scratch.path() / "file/data"); },
                ThrowsMessage<FileError>(HasSubstr("file/data")));
}

TEST(Files, AreWrittenAppendedToAndRemovedByPlainNameOnly) {
    const ScratchFolder data;
    Game game(data);
    game.files.append("photo", {1, 0});
    game.files.append("photo", {255});
    EXPECT_THAT(game.files.read("photo"), ElementsAre(1, 0, 255));
    game.files.write("photo", Bytes(100'000, 9));
    EXPECT_EQ(game.files.read("photo"), Bytes(100'000, 9));
    game.files.remove("photo");
    EXPECT_FALSE(game.files.exists("photo"));
    EXPECT_THROW(game.files.read("photo"), FileError);

    // ".lock" is refused as well, though it does not lead out of the folder.
    for (const char* name : {"", "..", "../photo", "/tmp/photo", ".lock"}) {
        EXPECT_THROW(game.files.write(name, {}), FileError) << name;
    }
}

TEST(Files, AFailedAppendLeavesTheFileAsItWas) {
    for_each_fault([](Fault& fault) {
        const ScratchFolder data;
        data.write("photo", "old");
        try {
            Game(data, fault).files.append("photo", {'e', 'r'});
            EXPECT_EQ(data.read("photo"), "older");
        } catch (const FileError&) {
            // A reported error promises the old contents, even when all later steps fail too and
            // nothing could be undone. A kill promises only one of the two.
            EXPECT_EQ(data.read("photo"), "old");
        } catch (const Killed&) {
            EXPECT_THAT(data.read("photo"), AnyOf("old", "older"));
        }
    });
}

TEST(DiskAssets, ListsInOrderAndNamesWhatIsMissing) {
    const ScratchFolder root;
    for (const char* path : {"art/z.svg", "art/cats/a.svg", "tables/t.txt"}) root.write(path, path);
    const DiskAssets assets(root.path());
    // Sorted by the whole path, subfolders included, and not in the order of writing.
    EXPECT_THAT(assets.list("art"), ElementsAre("art/cats/a.svg", "art/z.svg"));
    // A folder that does not exist lists as empty, whereas reading a missing file throws.
    EXPECT_THAT(assets.list("sounds"), ElementsAre());
    EXPECT_EQ(assets.read("tables/t.txt"), "tables/t.txt");
    EXPECT_THAT([&] { assets.read("art/y.svg"); }, ThrowsMessage<platform::AssetError>(HasSubstr("art/y.svg")));
    EXPECT_THROW(DiskAssets(root.path() / "nowhere"), platform::AssetError);
}

}  // namespace
}  // namespace host
