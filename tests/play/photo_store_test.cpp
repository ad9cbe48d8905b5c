/*
 * Runs the photo store against a real game on a scratch folder, whose disk can be told to fail.
 * Photos are taken and deleted through the store, then checked from outside: the record is parsed
 * again from its file, and the picture files are looked up by name. Together the tests fix the
 * order of writes, in which a picture is saved before it counts and its slot is given up before
 * its file goes.
 */
#include <nlohmann/json.hpp>

#include "game/photo/get_photo.h"
#include "play/player.h"
#include "system/save_json.h"

namespace {

using namespace mewcrest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int cat = 7;

/// A disk on which files of one kind can't be saved, and that tells of each file that it is about to remove.
struct FaultyDisk : host::UnsyncedDisk {
    // An extension is either empty or starts with a dot, so "none" matches no file and nothing
    // fails until a test sets this.
    std::string failing_extension = "none";
    std::function<void()> before_removal = [] {};

    void rename(const Path& from, const Path& to) override {
        if (to.extension() == failing_extension) throw platform::FileError("the disk is full");
        Disk::rename(from, to);
    }
    void remove(const Path& path) override {
        before_removal();
        Disk::remove(path);
    }
};

platform::Image plain_shot(std::uint32_t color = 0xFF336699) {
    return {GetPhoto::size, std::vector<std::uint32_t>(std::size_t{242} * 188, color)};
}

class PhotoStore : public testing::Test {
protected:
    // Parses the file on the disk instead of asking the running game, so a change that was never
    // saved doesn't show up here.
    std::vector<int> stored_serials() const {
        const SaveRecord record = read_record(nlohmann::json::parse(data.read("mewcrest.json")));
        std::vector<int> serials;
        for (const PhotoSlot& slot : record.neko[cat].syasin) serials.push_back(slot.no);
        return serials;
    }
    // A failed assertion here leaves only this helper, and the calling test goes on.
    void take(int count) {
        while (count-- > 0) ASSERT_TRUE(store.toru_camera(cat, plain_shot()));
    }
    bool has_file(const std::string& name) const { return std::filesystem::exists(data.path() / name); }

    ScratchFolder data;
    // Owned by the game, which takes it over in the next line, so the pointer is good only as long
    // as the game lives. The folder is declared first because the game needs its path and must be
    // gone before it.
    FaultyDisk* disk = new FaultyDisk;
    drive::Driver game{{.host = {.data = data.path()}}, std::unique_ptr<host::Disk>(disk)};
    GetPhoto store;
};

TEST_F(PhotoStore, APhotoIsAnOpaquePngInAByteArrayAndIsStoredAtOnce) {
    platform::Image shot = plain_shot();
    shot.pixels[0] = 0;
    // Half transparent, and expected back as 0xFF400000: the alpha is replaced and the colour
    // kept. Blending over black would have left a red of about 0x20.
    shot.pixels[1] = 0x80400000;
    EXPECT_EQ(store.toru_camera(cat, shot), 1);
    EXPECT_THAT(stored_serials(), ElementsAre(1));

    const std::string text = data.read("neko_7_1.png");
    const platform::Bytes file(text.begin(), text.end());
    ASSERT_GT(file.size(), 3U);
    const platform::Bytes png(file.begin() + 3, file.end());
    // The length is doubled plus one and split into groups of seven bits, the high group first
    // with its top bit set. 1000 bytes give 2001, stored as 0x8F 0x51. Two bytes suffice for
    // pictures of 64 to 8191 bytes.
    const std::size_t header = png.size() * 2 + 1;
    EXPECT_THAT(std::span(file).first(3), ElementsAre(0x0C, 0x80 | header >> 7, header & 0x7F));

    const auto photo = game.host.painter.decode_png(png);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size, (platform::Size{242, 188}));
    EXPECT_THAT(std::span(photo->pixels).first(3), ElementsAre(0xFF000000, 0xFF400000, 0xFF336699));
}

TEST_F(PhotoStore, ASixteenthFitsOnlyAfterADeleteAndGetsANewSerial) {
    take(15);
    EXPECT_FALSE(store.toru_camera(cat, plain_shot()));
    EXPECT_FALSE(has_file("neko_7_16.png"));

    store.kesu_picture(cat, 15);
    // With 15, the newest, gone as well, the next serial is still 16, so it doesn't come from the
    // highest one left.
    store.kesu_picture(cat, 3);
    EXPECT_FALSE(has_file("neko_7_3.png"));
    EXPECT_EQ(store.toru_camera(cat, plain_shot()), 16);
    EXPECT_THAT(stored_serials(), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16));
}

TEST_F(PhotoStore, AShotThatCannotBeWrittenCountsNothing) {
    take(1);
    const CatRecord before = game.main.pro.neko[cat];
    disk->failing_extension = ".png";
    EXPECT_FALSE(store.toru_camera(cat, plain_shot()));
    EXPECT_EQ(game.main.pro.neko[cat], before);
}

TEST_F(PhotoStore, AFileOutlastsItsStoredSlot) {
    take(2);
    std::vector<int> stored_at_removal;
    // Reads the record at the very moment the file is about to go, when the slot must already be
    // missing from it.
    disk->before_removal = [&] { stored_at_removal = stored_serials(); };
    store.kesu_picture(cat, 1);
    EXPECT_THAT(stored_at_removal, ElementsAre(2));

    disk->failing_extension = ".json";
    store.kesu_picture(cat, 2);
    EXPECT_THAT(stored_serials(), ElementsAre(2));
    EXPECT_TRUE(has_file("neko_7_2.png"));
    // The disk outlives this test's local vector, which the earlier hook refers to.
    disk->before_removal = [] {};
}

TEST_F(PhotoStore, BadFilesShowAndShareNothingAndOnlyAMissingOneKeepsItsSlot) {
    take(3);
    std::filesystem::remove(data.path() / "neko_7_1.png");
    data.write("neko_7_2.png", "not a byte array");
    // The length byte 0x07 is 3 * 2 + 1 and fits the three bytes after it, so this file fails only
    // as a picture.
    data.write("neko_7_3.png", "\x0C\x07not");
    game.host.events.take();

    for (const int serial : {1, 2, 3}) {
        const auto loading = store.yobu_picture(cat, serial, [&](const auto&) { ADD_FAILURE() << serial; });
        store.twitter_load(cat, serial, "");
        game.wait(1);
        store.kesu_picture(cat, serial);
    }
    EXPECT_THAT(game.host.events.take(), IsEmpty());
    EXPECT_THAT(stored_serials(), ElementsAre(1));
}

}  // namespace
