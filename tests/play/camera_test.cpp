/*
 * Plays the game through a simulated player to check how photos are taken, stored, shared and
 * thrown away, on the island and in the plaza. A test puts a cat in place, opens the viewfinder
 * with frame_a_shot, taps it, and then compares the stage, the sounds heard since the last look,
 * and the record and image files on the disk. The island fixture adds a disk whose photo writes
 * can be spoilt in mid-test; the plaza fixture is itself the player, so its tests call the
 * player's methods directly. Sounds are used up by reading them, so helpers read them to discard
 * what came before the step under test.
 */
#include "common/my_file.h"
#include "game/panels/game_scene.h"
#include "game/panels/popup.h"
#include "game/photo/get_photo.h"
#include "play/island_play.h"
#include "play/online.h"
#include "play/plaza_visit.h"

namespace {

using namespace mewcrest;
using stage::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The cat on the island.
constexpr int visitor = 3;

/// The serials of a cat's photos in the record on the disk, each of which must have its file.
std::vector<int> stored_photos(const Player& player, int cat) {
    // Cat 3 with serial 1 must have neko_3_1.png. The check is an EXPECT, so the loop goes on past
    // a missing file and names the others as well.
    const SaveRecord record = player.stored();
    std::vector<int> serials;
    for (const PhotoSlot& slot : record.neko[cat].syasin) {
        const std::string name = "neko_" + std::to_string(cat) + "_" + std::to_string(slot.no) + ".png";
        EXPECT_TRUE(std::filesystem::exists(player.data.path() / name)) << name;
        serials.push_back(slot.no);
    }
    return serials;
}

/// Where the photo's popup has its ad.
constexpr double ad_top = 547;

/// The top edges of the ads that stand in popups.
std::vector<double> feed_ads(Player& player) {
    // Ads in popups are told from the banners by their width of 480, so a test can expect an empty
    // list while the plaza's banners still stand.
    std::vector<double> tops;
    for (const platform::Rect& place : ad_places(player)) {
        if (place.width == 480) tops.push_back(place.top);
    }
    return tops;
}

// An earlier popup has to close before the camera's button is tapped. The sounds are dropped last,
// so what a test reads next starts with the shutter.
void frame_a_shot(Player& player) {
    player.until_gone("syasin_pop");
    player.tap("camera_btn");
    player->tick(12);
    player.sounds();
}

// Returns right after the tap, when the photo is stored but its popup isn't up yet: that takes
// twelve more ticks.
void shoot(Player& player) {
    frame_a_shot(player);
    player.tap("camera_waku");
}

void keep(Player& player) {
    player.tap("hozon_btn");
    player.tap("syasin_pop.back_btn");
}

/// Photos can't be saved on it, or are saved as rubbish.
struct PhotoDisk : host::UnsyncedDisk {
    enum class Fault { none, full, garbling };

    // Refers to the fixture's fault instead of copying it, so a test can change the fault while
    // the game is already using this disk.
    explicit PhotoDisk(const Fault& shared) : fault(shared) {}
    const Fault& fault;

    void write(const Path& path, std::string_view contents) override {
        // Photos are recognised by their first byte. Other files, the record among them, are
        // written as usual even while a fault is set.
        const bool photo = contents.starts_with('\x0C');
        // Throws before the base class writes, so a full disk leaves no file behind.
        if (photo && fault == Fault::full) throw platform::FileError("the disk is full");
        // This write succeeds as far as the caller can tell. The damage shows only when the file
        // is read back.
        Disk::write(path, photo && fault == Fault::garbling ? "rubbish" : contents);
    }
};

class IslandCamera : public testing::Test {
protected:
    // Replaces the player of an earlier call, so a test can start afresh for each case of a loop.
    // The cat is put into the record as met, because the camera refuses a cat that isn't, and its
    // greeting is heard out before the test begins.
    void start(const drive::Options& options = {}) {
        player.emplace(options, [this] { return std::make_unique<PhotoDisk>(fault); });
        arrive(*player, 1, visitor, [](SaveRecord& record) { meet(record, visitor); });
        hear_greeting(*player);
    }
    // The optional takes the first arrow and the player's own operator the second; this spells the
    // second one out to reach the driver.
    drive::Driver& game() { return *(*player).operator->(); }
    Point viewfinder() { return player->get("camera_waku").position(); }
    /// Fans until the cat eats, and waits in photo mode until the meal has `frames` left.
    void frame_the_meal(int frames) {
        set_out_food(*player, 1);
        fan_until_it_eats(*player);
        game().tap("camera_btn");
        // The meal lasts 4 * 24 = 96 frames, so frame_the_meal(24) ticks 72 of them after the
        // camera opens.
        game().tick(4 * 24 - frames);
    }

    // Must stand before the player: members are destroyed in reverse order, and the player's disk
    // holds a reference to this.
    PhotoDisk::Fault fault = PhotoDisk::Fault::none;
    std::optional<Player> player;
};

// Follows one shot that is kept and shared and a second that is discarded, with the stored photos
// checked along the way.
TEST_F(IslandCamera, AShotIsStoredAtOnceAndThenKeptAndSharedOrDiscarded) {
    start();
    frame_a_shot(*player);
    // The cat's place is converted to stage coordinates, since it stands inside a container of its
    // own.
    EXPECT_EQ(viewfinder(), player->get("move_erea.neko_1").to_stage());
    EXPECT_FALSE(game().at("album_btn") || game().at("settei_btn") || player->sees("gohan_coll"));

    player->tap("camera_waku");
    // Checked before the popup opens, so the photo is on the disk without waiting for the player's
    // choice.
    EXPECT_THAT(stored_photos(*player, visitor), ElementsAre(1));
    // For eleven ticks neither the viewfinder nor the popup is there; the popup comes with the
    // twelfth.
    game().tick(11);
    EXPECT_FALSE(player->sees("syasin_pop") || player->sees("camera_waku"));
    game().tick();
    EXPECT_EQ(player->text("bunsyo"), "こてつの写真がとれました");
    player->tap("hozon_btn");
    EXPECT_EQ(player->text("bunsyo"), "保存しました！");
    EXPECT_THAT(player->sounds(), ElementsAre("cameraSound", "ClickSound"));

    player->tap("syasin_pop.twitter_btn");
    game().tick();
    EXPECT_THAT(player->events("share").at(0).text("text"), HasSubstr("\nさざなみ港で、こんなねこに出会ったよ！"));
    player->tap("syasin_pop.back_btn");

    // The second shot would be serial 2. Discarding removes its file and its entry at once, while
    // the closing popup still shows the picture and its words.
    shoot(*player);
    player->tap("suteru_back");
    EXPECT_EQ(player->text("bunsyo"), "こてつの写真がとれました");
    EXPECT_EQ(game().find("syasin_sitazi.photo").size(), 1U);
    EXPECT_THAT(stored_photos(*player, visitor), ElementsAre(1));
    EXPECT_FALSE(std::filesystem::exists(player->data.path() / "neko_3_2.png"));
    player->until_gone("syasin_pop");
    EXPECT_TRUE(game().at("album_btn") && game().at("settei_btn") && player->sees("gohan_coll"));
}

// The first photo is kept and the second only shot before the game is killed. Finding both in the
// album proves that a shot doesn't need the keep button to last.
TEST_F(IslandCamera, APhotoOutlivesAKillRightAfterTheShot) {
    start();
    shoot(*player);
    keep(*player);
    shoot(*player);
    player->kill_and_restart();
    player->pass_title();
    for (const char* button : {"album_btn", "waku_3", "photo_s"}) player->tap(button);
    game().tick();
    EXPECT_EQ(game().find("syashin.photo").size(), 2U);
}

TEST_F(IslandCamera, TheSixteenthPhotoFitsOnlyAfterOneIsDeletedFromTheCatsPage) {
    start();
    for (int photo = 0; photo < max_photos; ++photo) {
        shoot(*player);
        keep(*player);
    }
    // With the album full the tap is refused without a sound, and the viewfinder stays open. The
    // 24 ticks are twice what a popup needs to appear.
    shoot(*player);
    game().tick(24);
    EXPECT_THAT(player->sounds(), IsEmpty());
    EXPECT_TRUE(player->sees("camera_waku"));

    // The first tap leaves photo mode, so that the next one reaches the cat and not the
    // viewfinder. The rest open its page, delete photo 3 and back out again.
    for (const char* button : {"camera_btn", "move_erea.neko_1", "syasin_miru", "photo_3", "deleat_btn",
                               "kesu_pop.yes_btn", "syashin.back_btn", "syousai_pop.back_btn"}) {
        player->tap(button);
    }
    shoot(*player);
    // The new photo gets serial 16: the gap left by 3 isn't filled, and the refused shot used up
    // no number.
    EXPECT_THAT(stored_photos(*player, visitor), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
}

TEST_F(IslandCamera, AShotThatGoesWrongNeverCostsTheOneBeforeIt) {
    start();
    shoot(*player);
    keep(*player);

    // A failed write gives no popup and not even the shutter's sound, and the viewfinder stays,
    // which is why the next shot taps it without opening the camera again.
    fault = PhotoDisk::Fault::full;
    shoot(*player);
    game().tick(48);
    EXPECT_FALSE(player->sees("syasin_pop"));
    EXPECT_THAT(player->sounds(), IsEmpty());
    EXPECT_THAT(stored_photos(*player, visitor), ElementsAre(1));

    fault = PhotoDisk::Fault::garbling;
    player->tap("camera_waku");
    // The popup does open after a garbled write, but without a picture, and the record still lists
    // just the first photo.
    player->tap("suteru_back");
    EXPECT_FALSE(player->sees("syasin_sitazi.photo"));
    EXPECT_THAT(stored_photos(*player, visitor), ElementsAre(1));
}

TEST_F(IslandCamera, OnlyADeliberateDragMovesTheViewfinderAndItTakesNoPhoto) {
    struct Case {
        Point way;
        double after;
        bool drags;
    };
    start();
    // A drag needs both time and distance. The first two cases move 9 on one axis, where 10 is
    // enough, and the third moves far enough but after 49 ms, where 50 is enough. The case that
    // drags must come last, since it leaves the viewfinder open for the tap after the loop.
    for (const auto& [way, after, drags] :
         {Case{{30, 9}, 100, false}, {{9, 30}, 100, false}, {{30, 12}, 49, false}, {{10, -10}, 50, true}}) {
        frame_a_shot(*player);
        const Point from = viewfinder();
        game().press(from);
        game().wait(after);
        game().move(from + way);
        EXPECT_EQ(viewfinder(), drags ? from + way : from);
        game().release(from + way);
        EXPECT_EQ(player->sees("camera_syatter"), !drags);
        // A release that ends no drag counts as a tap and takes a photo, which has to be dismissed
        // before the next round.
        if (!drags) player->tap("suteru_back");
    }
    player->tap("camera_waku");
    EXPECT_TRUE(player->sees("camera_syatter")) << "a tap after a drag shoots";
}

TEST_F(IslandCamera, ThePhotoIsWhatTheViewfinderFramesOnAnyDisplay) {
    struct Case {
        platform::Size screen;
        double scale;
        Point finger;
        Point corner;
    };
    for (const auto& [screen, scale, finger, corner] : {
             // The frame is 242 by 188 around the finger, cut to whole pixels towards zero and
             // held on the display. Here 221.6 - 121 = 100.6 gives 100, and 300 - 94 = 206. A 1136
             // high display reaches 88 above the 960 high stage, hence the top of -88 below; at
             // 720 wide the left edge is -40, and 115.4 - 121 = -5.6 gives -5.
             Case{{640, 960}, 1, {221.6, 300}, {100, 206}},
             {{640, 1136}, 2, {630, -80}, {398, -88}},  // Over the camera's button.
             {{640, 1422}, 0.5, {630, 1180}, {398, 1003}},
             {{720, 960}, 1.5, {115.4, 10}, {-5, 0}},
             {{720, 960}, 1, {-35, 950}, {-40, 772}},
         }) {
        start({.host = {.facts = {.screen = screen}}, .scale = scale});
        frame_a_shot(*player);
        player->drag(viewfinder(), finger);
        game().play();

        // Neither the viewfinder nor the button belongs in the photo.
        stage::Node& frame = player->get("camera_waku");
        stage::Node& button = player->get("camera_btn");
        frame.visible = button.visible = false;
        const platform::Image view =
            game().host.stage.render(player->get("ShimanaiScene"), {corner.x, corner.y, 242, 188});
        // Both must be visible again before the shot, because a hidden viewfinder can't be tapped.
        frame.visible = button.visible = true;

        player->tap("camera_waku");
        // Read through the game's own file class, so the comparison covers storing and loading as
        // well as rendering.
        const auto photo = game().host.painter.decode_png(MyFile(game().host.files, "neko_3_1.png").read().value());
        EXPECT_TRUE(photo.value().pixels == view.pixels) << corner.x << ", " << corner.y;
    }
}

TEST_F(IslandCamera, TheMealsResultPutsPhotoModeAside) {
    start();
    // Leaves a second of the meal, so the result opens while the viewfinder is up. Closing the
    // result brings the viewfinder back without another tap on the camera's button.
    frame_the_meal(24);
    player->until_seen("gohan_tabeta");
    EXPECT_FALSE(player->sees("camera_waku"));
    close_result(*player);
    player->tap("camera_waku");
    EXPECT_THAT(stored_photos(*player, visitor), ElementsAre(1));
}

TEST_F(IslandCamera, TheCatLeavesBeneathTheOpenPhoto) {
    start();
    set_out_food(*player, 1);
    fan_until_it_eats(*player);
    close_result(*player);
    shoot(*player);
    player->tap("hozon_btn");
    player->until(
        [&] { return player->sees("hukidasi") && player->text("hukidasi.kokoro_koe") == "何処かに行ってしまった･･･"; },
        "the cat to leave");
    game().tick();
    // The bubble opens after the photo's popup but must have the lower index among the popups, so
    // that it doesn't cover the photo.
    const stage::Container& layer = player->get<GameScene>("ShimanaiScene").popups();
    EXPECT_GT(layer.index_of(player->get("syasin_pop")), layer.index_of(player->get("hukidasi")));
}

TEST_F(IslandCamera, KeepWaitsForAnAdThatIsLoadingButNotForOneThatFailed) {
    service::Service service;
    service.set_fault(service::Fault::error, "_feed");
    start(online(service));
    shoot(*player);
    player->tap("hozon_btn");
    // Makes sure that the ad is what holds the button back; without this the next line could pass
    // for another reason.
    ASSERT_TRUE(player->main().ad_feed4.is_loading());
    EXPECT_FALSE(player->sees("syasin_pop.back_btn"));

    // One tick is enough for the ad to fail, and then the same tap saves.
    game().tick();
    player->tap("hozon_btn");
    EXPECT_EQ(player->text("bunsyo"), "保存しました！");
    // The saved page has no ad, and keeps no empty place for one.
    EXPECT_FALSE(player->sees("syasin_koukokuura"));
}

TEST_F(IslandCamera, APhotoAndTheMealsResultTakeTurnsWithTheirAds) {
    service::Service service;
    // The result opens during the flash, while the photo's popup opens, and when it stands.
    for (const int frames : {6, 18, 40}) {
        start(online(service));
        frame_the_meal(frames);
        player->tap("camera_waku");
        // Runs past the end of the meal by a second, whatever was left of it, so the result stands
        // with its own ad and the photo's ad has given way.
        game().tick(frames + 24);
        EXPECT_THAT(feed_ads(*player), ElementsAre(testing::Ne(ad_top))) << frames;

        close_result(*player);
        game().tick(24);
        EXPECT_THAT(feed_ads(*player), ElementsAre(ad_top)) << frames;
        keep(*player);
        EXPECT_THAT(feed_ads(*player), IsEmpty());
    }
}

TEST(Camera, ACatMustBeInTheNotebookAndNamedFirst) {
    Player player;
    arrive(player, 1, visitor);
    player.sounds();
    player.tap("camera_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound", "kokoroSound"));
    // The refusal closes by itself: still open after 35 ticks, gone after the 36th.
    player->tick(35);
    EXPECT_TRUE(player.get<Popup>("torenai_photo").is_open());
    player->tick();
    EXPECT_FALSE(player.get<Popup>("torenai_photo").is_open());

    name_the_cat(player, "くう");
    player->tick();
    shoot(player);
    player.until_seen("bunsyo");
    EXPECT_EQ(player.text("bunsyo"), "くうの写真がとれました");
}

class PlazaCamera : public testing::Test, public PlazaVisit {
protected:
    /// Where the viewfinder appears.
    static constexpr Point middle{320, 480};

    void start(const std::vector<int>& cats) {
        arrive(cats);
        wait_out_greeting();
    }
    void pose(int no, Point at) { bring(no, at).set_held(true); }
    void fill_album(int no) {
        // Calls the game's photo code directly with one-pixel images until it refuses, which fills
        // the album without playing through each shot.
        while (GetPhoto().toru_camera(no, {{1, 1}, {0}})) {
        }
    }
    /// Cats 1 and 2 are playmates.
    void shoot_the_pair() {
        frame_a_shot(*this);
        // The two stand evenly about the middle, so both are in the frame. The shot waits until
        // they are seen playing together, since that is what makes them a pair.
        bring(1, middle - Point{20, 10});
        bring(2, middle + Point{20, 10});
        until_seen("nekozyare1");
        tap("camera_waku");
    }
};

TEST_F(PlazaCamera, TakesTheNearestCatInTheViewfinderIfItHasRoom) {
    start({1, 3, 4});
    shoot(*this);
    EXPECT_THAT(sounds(), IsEmpty()) << "nobody is there";

    // Two that are equally near, and then a nearer one.
    pose(1, middle - Point{80, 0});
    // Cats 1 and 3 are both 80 from the middle and cat 4 is 40 away, so cat 4 gets the photo. The
    // viewfinder is still open from the shot that found nobody.
    pose(3, middle + Point{80, 0});
    pose(4, middle + Point{0, 40});
    tap("camera_waku");
    tap("hozon_btn");
    tap("syasin_pop.twitter_btn");
    (*this)->tick();
    EXPECT_THAT(events("share").at(0).text("text"), HasSubstr("\n広場で、こんなねこに出会ったよ！"));
    tap("syasin_pop.back_btn");
    EXPECT_THAT(stored_photos(*this, 4), ElementsAre(1));
    EXPECT_EQ(pro().neko[1].syasin.count() + pro().neko[3].syasin.count(), 0);

    // The nearest cat is now full. The game warns instead of turning to cat 1 or 3, and the toys
    // stay hidden until photo mode is left.
    fill_album(4);
    shoot(*this);
    EXPECT_THAT(sounds(), ElementsAre("keikokuSound"));
    EXPECT_TRUE(sees("camera_waku"));
    EXPECT_FALSE(sees("toy_btn"));
    tap("camera_btn");
    EXPECT_TRUE(sees("toy_btn"));
}

TEST_F(PlazaCamera, BothCatsOfAPairGetThePhotoAndDiscardingLeavesTheSecondCopy) {
    start({1, 2});
    shoot_the_pair();
    // One picture is stored under both names. Discarding takes back the first cat's copy, and the
    // second cat keeps its own.
    EXPECT_EQ(data.read("neko_1_1.png"), data.read("neko_2_1.png"));
    tap("suteru_back");
    EXPECT_EQ(text("bunsyo"), "２匹の写真がとれました");
    EXPECT_THAT(stored_photos(*this, 1), IsEmpty());
    EXPECT_THAT(stored_photos(*this, 2), ElementsAre(1));
}

TEST_F(PlazaCamera, ASecondCatWithFifteenPhotosGetsNoCopy) {
    start({1, 2});
    fill_album(2);
    const CatRecord before = pro().neko[2];
    shoot_the_pair();
    keep(*this);
    EXPECT_THAT(stored_photos(*this, 1), ElementsAre(1));
    // Comparing the whole record shows that the full cat is left untouched, not merely that its
    // photos are still fifteen.
    EXPECT_EQ(stored().neko[2], before);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "neko_2_16.png"));
}

TEST(PlazaCameraOnOtherDisplays, OpensInTheMiddleOfTheScreenOverTheCatThere) {
    for (const platform::Size screen : {platform::Size{640, 1422}, platform::Size{720, 960}}) {
        SCOPED_TRACE(screen.width);
        drive::Options options;
        // The display is chosen when the player is made, so each size needs a player of its own.
        options.host.facts.screen = screen;
        PlazaVisit player(options);
        player.arrive({1});
        player.wait_out_greeting();
        player.bring(1, {320, 480}).set_held(true);

        frame_a_shot(player);
        // The stage stands in the middle of the display.
        EXPECT_EQ(player.get("camera_waku").stage_bounds().center(), (Point{320, 480}));
        player.tap("camera_waku");
        EXPECT_THAT(stored_photos(player, 1), ElementsAre(1));
    }
}

TEST(PlazaCameraWithAds, TheBannersMakeWayAndComeBack) {
    service::Service service;
    PlazaVisit player(online(service));
    player.arrive({1});
    player.wait_out_greeting();
    player.bring(1, {320, 480}).set_held(true);
    const auto banners = ad_places(player);
    ASSERT_EQ(banners.size(), 2U);

    frame_a_shot(player);
    EXPECT_EQ(ad_places(player).size(), 1U) << "the footer's has gone";
    player.tap("camera_waku");
    player->tick(30);
    EXPECT_THAT(feed_ads(player), ElementsAre(ad_top));
    EXPECT_EQ(ad_places(player).size(), 2U) << "the footer's is back, and the signboard's has gone";
    player.tap("suteru_back");
    player.until_gone("syasin_pop");
    // Compares places, not just the number: the same two banners must stand where they stood
    // before.
    EXPECT_EQ(ad_places(player), banners);
}

TEST_F(PlazaCamera, IsOffWithoutCats) {
    start({});
    // Drops the sounds of the arrival, so the warning below is the camera's own.
    sounds();
    tap("camera_btn");
    EXPECT_THAT(sounds(), ElementsAre("keikokuSound"));
    EXPECT_FALSE(sees("camera_waku") || sees("torenai_photo"));
}

}  // namespace
