/*
 * Plays through the notebook of cats: its list, a cat's page, the food and photo pages and the
 * renaming of a cat. The Notebook fixture restarts the game on a prepared record, and its helpers
 * walk to a scene or page and read back which photos, frames and buttons show. Fixtures derived
 * from it repeat this in other scenes, on other screens, with ads, and on the page that the island
 * opens for its visitor. Pages lie on top of one another, so they have to be left from the top
 * down.
 */
#include "game/notebook/notebook_host.h"
#include "game/photo/get_photo.h"
#include "play/online.h"

namespace {

using namespace mewcrest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The cat that sits in area 1. Cat 1 is a friend, and cats 2 and 3 have only been met.
constexpr int visitor = 3;

class Notebook : public testing::Test {
protected:
    // The options reach the player while it is being built, which is how derived fixtures choose a
    // screen or a service.
    explicit Notebook(const drive::Options& options = {}) : player(options) {}

    /// Starts on the map.
    void start(const std::function<void(SaveRecord&)>& change = [](SaveRecord&) {}) {
        player.restart_with([&](SaveRecord& record) {
            finish_tutorial(record);
            meet(record, 2);
            meet(record, visitor);
            // With review already set, the prompt does not come up over the map when a test makes
            // more friends.
            record.review = record.omiyage_dasita = true;
            change(record);
        });
        player.pass_title();
    }
    void go_to(SceneClass scene) {
        if (scene == scenes::map) return;
        // The visitor must be seated before the area is opened, because the island tests need a
        // cat there.
        player.pro().areas().place(1, visitor);
        player.tap(scene == scenes::island ? "stage1_btn" : "syukaizyo_btn");
        player.tap(scene == scenes::island ? "simain_pop.next_btn" : "hiroba_in.yes_btn");
        player.until_scene(scene);
        // The speech bubble has to come and go first. Waiting for its end alone could succeed
        // before it had appeared.
        player.until_seen("hukidasi");
        player.until_gone("hukidasi");
    }
    void open_page_of(int cat) {
        player.tap("album_btn");
        // A page holds four cats. Cat 7 takes (7 - 1) / 4 = 1 turn and is entry 6 % 4 + 1 = 3.
        for (int page = 0; page < (cat - 1) / 4; ++page) player.tap("album_main.migi_btn");
        player.tap("album_main.waku_" + std::to_string((cat - 1) % 4 + 1));
    }
    /// Takes the last letter off the name.
    void shorten_name() {
        player.tap("coll_name");
        player.tap("input_pop.delete_btn");
        player.tap("input_pop.decide_btn");
        player.tap("input_pop.ok_btn");
        player.until_gone("input_pop");
    }
    // The place is counted on the page being shown, not over all photos. Closing the confirmation
    // also leads back to the photo page, so a caller can turn pages at once.
    void register_photo(int place) {
        player.tap("photo_" + std::to_string(place));
        player.tap("touroku_btn");
        player.tap("touroku_pop.back_btn");
        player.until_gone("touroku_pop");
    }
    void leave(const std::string& page) {
        player.tap(page + ".back_btn");
        player.until_gone(page);
    }

    /// Each photo is of one colour, whose blue is its serial.
    void take_photos(int cat, int count) {
        while (count-- > 0) {
            // The serial goes into the lowest byte under a full alpha: serial 3 gives 0xFF000003.
            // This stays readable up to 255.
            const std::uint32_t color = 0xFF000000 | player.pro().neko[cat].next_photo_serial();
            GetPhoto().toru_camera(cat, {GetPhoto::size, std::vector(std::size_t{242} * 188, color)});
        }
    }
    /// The serials of the photos that show under `path` a frame from now, from back to front.
    std::vector<int> photos_in(const std::string& path) {
        // Photos load in the background, so they get one frame in which to appear.
        player->tick();
        std::vector<int> serials;
        for (stage::Node* photo : player->find(path + ".photo")) {
            const stage::Point middle = photo->stage_bounds().center();
            // Rendering one pixel from the middle of the photo is enough, as the whole photo has
            // one colour. This reads what is really drawn, not what the record says.
            const platform::Image spot = player->host.stage.render(*photo, {middle.x, middle.y, 1, 1});
            // The search returns the front one first, so inserting at the beginning turns the
            // order round.
            serials.insert(serials.begin(), static_cast<int>(spot.pixels.at(0) & 0xFF));
        }
        return serials;
    }
    /// The frames of the visible matches, from back to front.
    std::vector<int> frames_of(std::string_view path) {
        std::vector<int> frames;
        for (stage::Node* clip : player->find(path))
            frames.insert(frames.begin(), dynamic_cast<stage::Clip&>(*clip).frame());
        // The cast is to a reference, so a match that is not a clip throws and fails the test.
        return frames;
    }
    std::size_t count(std::string_view path) { return player->find(path).size(); }
    /// The names of the buttons that a finger can reach.
    std::vector<std::string> reachable() {
        std::vector<std::string> names;
        for (const stage::Node* button : player->buttons()) names.push_back(button->name);
        // Sorted by name, so the lists that tests compare with must be in alphabetical order.
        std::ranges::sort(names);
        return names;
    }

    Player player;
};

TEST_F(Notebook, TheListTurnsToItsLastCatAndReopensOnItsFirstPage) {
    // Cat 4 has been encountered twelve times but not met, so its entry hides the name and still
    // shows the count, in full-width digits.
    start([](SaveRecord& record) { record.neko[4].deattakaisu = 12; });
    player.tap("album_btn");
    EXPECT_EQ(player.text("waku_1.neko_name"), "みかん");
    EXPECT_EQ(player.text("waku_1.neko_natsuki"), "40/40");
    EXPECT_TRUE(player.sees("waku_1.neko_1"));
    EXPECT_FALSE(player.sees("waku_1.dummy") || player.sees("photo_ura") || player.sees("hidari_btn"));

    EXPECT_EQ(player.text("waku_4.neko_name"), "???");
    EXPECT_EQ(player.text("waku_4.neko_natsuki"), "0/???");
    EXPECT_EQ(player.text("waku_4.deai_kaisu"), "１２");
    player.sounds();
    // An unmet cat's entry answers with a bubble and opens no page.
    player.tap("waku_4.dummy");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound", "kokoroSound"));
    EXPECT_EQ(player.text("hukidasi.main.kokoro_koe"), "まだ出会ったこと無い");
    EXPECT_FALSE(player.sees("syousai"));

    // Five turns lead to page 6, which holds one cat: 5 * 4 + 1 = 21. Leaving from there matters
    // below, since reopening must refill all four entries.
    for (int page = 1; page < 6; ++page) player.tap("migi_btn");
    EXPECT_EQ(player.text("pageNo"), "6/6");
    EXPECT_EQ(count("neko_name"), 1U);
    EXPECT_FALSE(player.sees("migi_btn"));
    player.tap("hidari_btn");
    EXPECT_EQ(player.text("pageNo"), "5/6");
    EXPECT_EQ(count("neko_name"), 4U);

    player.tap("migi_btn");
    leave("album_main");
    player.tap("album_btn");
    EXPECT_EQ(player.text("pageNo"), "1/6");
    EXPECT_EQ(count("neko_name"), 4U);
}

TEST_F(Notebook, ACatsPageShowsOnlyWhatHasBeenFoundOut) {
    start([](SaveRecord& record) {
        CatRecord& cat = record.neko[1];
        // Four things are found out: one food, two territories and one toy. The three that remain
        // show as question marks, seven in all.
        cat.gohan[2].flag = cat.nawabari[1].flag = cat.nawabari[3].flag = cat.omotya[2].flag = true;
    });
    const CatRecord& cat = player.pro().neko[1];
    const auto& profiles = player.pro().tables.profN;
    open_page_of(1);
    EXPECT_EQ(player.text("kobetu_seikaku"), "性格：" + cat.seikaku);
    EXPECT_EQ(player.text("kobetu_zikan"), "2026/4/1 ");
    EXPECT_THAT(player.text("syousai.prof"), HasSubstr(profiles[1][3]));
    EXPECT_THAT(frames_of("gohanS"), ElementsAre(cat.gohan[2].no));
    EXPECT_THAT(frames_of("nawabariS"), ElementsAre(cat.nawabari[1].no, cat.nawabari[3].no));
    EXPECT_THAT(frames_of("omotyaS"), ElementsAre(cat.omotya[2].no));
    EXPECT_EQ(count("syousaiHatena"), 3U);

    leave("syousai");
    player.tap("waku_3");
    // This cat has no third territory, so with nothing found out its page has six question marks
    // and not seven.
    ASSERT_EQ(player.pro().neko[3].nawabari[3].no, 0);
    EXPECT_EQ(count("syousaiHatena"), 6U);
    EXPECT_EQ(count("gohanS") + count("nawabariS") + count("omotyaS"), 0U);
    EXPECT_EQ(player.text("kobetu_zikan"), "???");
    // For a cat that is not yet a friend, the text comes from the shared stranger's profile and
    // not from its own row.
    EXPECT_THAT(player.text("syousai.prof"), HasSubstr(profiles[Tables::stranger_profile][1]));
}

TEST_F(Notebook, TheFoodPageListsWhatWasEatenAndMarksKnownTastes) {
    start([](SaveRecord& record) {
        for (int food = 1; food <= food_count; ++food) record.nekoWord_now[1][food] = 1;
        record.neko[1].gohan[1].flag = record.neko[1].kiraigohan[1].flag = true;
    });
    const CatRecord& cat = player.pro().neko[1];
    open_page_of(1);
    player.tap("gohan_miru");
    EXPECT_EQ(player.text("agetagohan"), "１４");
    // The frame shows what is known of the taste: 1 for a liked food, 2 for a disliked one and 3
    // when it has been eaten but not found out, like gohan[2], whose flag is unset.
    for (const auto& [food, mark] : {std::pair{cat.gohan[1].no, 1}, {cat.kiraigohan[1].no, 2}, {cat.gohan[2].no, 3}}) {
        player.tap("gohan_main.gohan" + std::to_string(food));
        EXPECT_EQ(player.text("gohan_kanso"), player.pro().tables.nekoWord[1][food]);
        EXPECT_THAT(frames_of("sukiorkirai"), ElementsAre(mark));
        leave("gohannw_syousai");
    }

    leave("gohan");
    leave("syousai");
    player.tap("waku_2");
    player.tap("gohan_miru");
    // Cat 2 has eaten nothing, so the count is a full-width zero and the page lists no food.
    EXPECT_EQ(player.text("agetagohan"), "０");
    EXPECT_FALSE(player.sees("gohan_main.gohan1"));
}

TEST_F(Notebook, EveryCatsWordsFitTheirBoxes) {
    start([](SaveRecord& record) {
        for (int cat = 1; cat <= cat_count; ++cat) {
            befriend(record, cat);
            // Five letters are the most that the keyboard takes. The name, date and count are
            // chosen long to fill their boxes.
            record.neko[cat].name = "ぽぽぽぽぽ";
            record.neko[cat].zikan = "2026/12/28 ";
            record.neko[cat].deattakaisu = max_encounters;
            for (int food = 1; food <= food_count; ++food) record.nekoWord_now[cat][food] = 1;
        }
    });
    for (int cat = 1; cat <= cat_count; ++cat) {
        open_page_of(cat);
        player.tap("gohan_miru");
        for (int food = 1; food <= food_count; ++food) {
            player.tap("gohan_main.gohan" + std::to_string(food));
            // Asserts and does not merely expect, so one overflow ends the test before it repeats
            // over the remaining cats and foods.
            ASSERT_THAT(player.overflowing_texts(), IsEmpty());
            leave("gohannw_syousai");
        }
        for (const char* page : {"gohan", "syousai", "album_main"}) leave(page);
    }
}

TEST_F(Notebook, OnlyTheTopmostPageTakesTouches) {
    start([](SaveRecord& record) { record.nekoWord_now[1][1] = 1; });
    take_photos(1, 1);
    // Each step starts from the page that the one before left open, so the order matters. On the
    // way back the same lists must return, which shows that a closed page gives the touches back.
    const std::vector<std::pair<std::string, std::vector<std::string>>> steps{
        {"album_btn", {"back_btn", "migi_btn", "osusume_btn", "settei_btn", "waku_1", "waku_2", "waku_3", "waku_4"}},
        {"waku_1", {"back_btn", "coll_name", "gohan_miru", "photo_s", "syasin_miru"}},
        {"gohan_miru", {"back_btn", "gohan1"}},
        {"gohan1", {"back_btn"}},
        {"gohannw_syousai.back_btn", {"back_btn", "gohan1"}},
        {"gohan.back_btn", {"back_btn", "coll_name", "gohan_miru", "photo_s", "syasin_miru"}},
        {"photo_s", {"back_btn", "migi_btn", "photo_1", "photo_2", "photo_3", "photo_4", "photo_5"}},
        {"photo_1", {"back_btn", "deleat_btn", "touroku_btn", "twitter_btn"}},
        {"deleat_btn", {"no_btn", "yes_btn"}},
        {"kesu_pop.no_btn", {"back_btn", "deleat_btn", "touroku_btn", "twitter_btn"}},
        {"touroku_btn", {"back_btn"}},
        {"touroku_pop.back_btn", {"back_btn", "migi_btn", "photo_1", "photo_2", "photo_3", "photo_4", "photo_5"}},
        {"syashin.back_btn", {"back_btn", "coll_name", "gohan_miru", "photo_s", "syasin_miru"}},
        {"syousai.back_btn",
         {"back_btn", "migi_btn", "osusume_btn", "settei_btn", "waku_1", "waku_2", "waku_3", "waku_4"}},
    };
    for (const auto& [button, expected] : steps) {
        player.tap(button);
        // The buttons are compared after 24 frames, when the pages have stopped moving.
        player->tick(24);
        EXPECT_EQ(reachable(), expected) << "after " << button;
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
    }
}

TEST_F(Notebook, APhotoDeletedFromTheMiddleStaysDeletedAndTheRestMoveUp) {
    start();
    // Five photos fit on a page, so seven reach into the second. The deletion has to draw one
    // across the boundary.
    take_photos(1, 7);
    open_page_of(1);
    player.tap("syasin_miru");
    player.tap("photo_3");
    EXPECT_THAT(photos_in("hensyu"), ElementsAre(3));
    player.tap("deleat_btn");
    player.tap("kesu_pop.no_btn");
    // The confirmation has been declined and is on its way out. Its other button must no longer
    // delete anything.
    player->tap("kesu_pop.yes_btn");
    EXPECT_EQ(player.pro().neko[1].syasin.count(), 7) << "a confirmation that is closing has been answered";

    player.tap("deleat_btn");
    player->tick(12);
    EXPECT_THAT(photos_in("kesu_pop"), ElementsAre(3));
    player.tap("kesu_pop.yes_btn");
    player.until_gone("kesu_pop");
    // Photo 3 is gone and photo 6 has come over from the second page to fill the fifth place.
    EXPECT_THAT(photos_in("syashin"), ElementsAre(1, 2, 4, 5, 6));
    EXPECT_FALSE(player.sees("erabu_waku"));

    player.kill_and_restart();
    player.pass_title();
    open_page_of(1);
    player.tap("syasin_miru");
    player.tap("syashin.migi_btn");
    EXPECT_THAT(photos_in("syashin"), ElementsAre(7));
    // Frame 1 is a mount with a photo and frame 2 an empty one. After the restart, page 2 holds
    // photo 7 alone, so the deletion was stored.
    EXPECT_THAT(frames_of("photo_mount"), ElementsAre(1, 2, 2, 2, 2));
    player.sounds();
    player.tap("photo_2");
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_FALSE(player.sees("hensyu"));
}

TEST_F(Notebook, TheOneRegisteredPhotoIsTheCatsPictureUntilItIsTakenBack) {
    start();
    // Fifteen photos fill three pages, so the fifth place on the last page is serial 15.
    take_photos(1, 15);
    open_page_of(1);
    player.tap("photo_s");
    register_photo(2);
    player.tap("syashin.migi_btn");
    // The registered photo is on page 1, so its mark must not stay behind when the page turns.
    EXPECT_FALSE(player.sees("touroku_icon"));
    player.tap("syashin.migi_btn");
    register_photo(5);
    EXPECT_TRUE(player.get("touroku_icon").bounds().intersected(player.get("photo_5").bounds()).width > 0);
    // Registering the second photo must release the first, since a cat has one picture.
    EXPECT_EQ(std::ranges::count(player.pro().neko[1].syasin, true, &PhotoSlot::touroku), 1);

    leave("syashin");
    EXPECT_THAT(photos_in("syousai"), ElementsAre(15));
    player.tap("photo_s");
    // The photos were left on page 3, but the notebook opens them on the first page again.
    EXPECT_EQ(player.text("syashin.pageNo"), "1/3");

    player.close_and_restart();
    player.pass_title();
    player.tap("album_btn");
    player->tick(13);
    EXPECT_THAT(photos_in("waku_1"), ElementsAre(15));
    EXPECT_FALSE(player.sees("waku_1.neko_1"));

    for (const char* button : {"waku_1", "photo_s", "syashin.migi_btn", "syashin.migi_btn", "photo_5"})
        player.tap(button);
    // Frame 2 shows that this photo is the registered one. The same button now takes the
    // registration back, without the popup that comes when registering.
    EXPECT_THAT(frames_of("touroku_btn"), ElementsAre(2));
    player.tap("touroku_btn");
    EXPECT_TRUE(player.sees("touroku_suisin"));
    EXPECT_FALSE(player.sees("touroku_pop") || player.sees("touroku_icon"));
    for (const char* page : {"hensyu", "syashin"}) leave(page);
    EXPECT_THAT(frames_of("syasin_no"), ElementsAre(1));
    leave("syousai");
    // With no registered photo, the list must return to the drawn picture.
    EXPECT_THAT(photos_in("album_pop"), IsEmpty());
    EXPECT_TRUE(player.sees("waku_1.neko_1"));
}

TEST_F(Notebook, APhotoStillLoadingWhenItsPageTurnsNeverShows) {
    start();
    take_photos(1, 7);
    // Photo 1 becomes the picture on the first page of the list, so turning away quickly can leave
    // it loading for an entry that now belongs to another cat.
    player.pro().neko[1].syasin.set_registered(1);
    player.tap("album_btn");
    for (const char* arrow : {"migi_btn", "hidari_btn", "migi_btn"}) player.tap(arrow);
    EXPECT_THAT(photos_in("album_main"), IsEmpty());

    // Seven photos leave the third page empty, so a photo that shows there was loaded for a page
    // already turned.
    for (const char* button : {"hidari_btn", "waku_1", "photo_s", "syashin.migi_btn", "syashin.migi_btn"})
        player.tap(button);
    EXPECT_THAT(photos_in("syashin"), IsEmpty());
}

TEST_F(Notebook, APhotoIsSharedAsAMemory) {
    start();
    take_photos(1, 1);
    open_page_of(1);
    for (const char* button : {"photo_s", "photo_1", "hensyu.twitter_btn"}) player.tap(button);
    player->tick();
    const auto shares = player.events("share");
    // Makes sure that the share happened once before the first element is read.
    ASSERT_EQ(shares.size(), 1U);
    EXPECT_THAT(shares[0].text("text"), HasSubstr("\n以前、こんなねこに出会ったよ！"));
    EXPECT_TRUE(std::get<bool>(shares[0].fields.at("picture")));
}

TEST_F(Notebook, AfterAForcedCloseItReopensOnTheList) {
    start();
    take_photos(1, 1);
    // The host is used directly, because force_close is not reached by tapping a button.
    NotebookHost host(player.get<GameScene>("ShiMapScene"), {});
    host.open();
    for (int page = 1; page < 6; ++page) player.tap("migi_btn");
    host.force_close();
    player.until_gone("album_pop");
    host.open();
    EXPECT_EQ(player.text("pageNo"), "1/6");
    EXPECT_EQ(count("neko_name"), 4U);

    // Closes with four layers open. Each must be gone on reopening, and opening the upper pages
    // again must not bring back those above them.
    for (const char* button : {"waku_1", "photo_s", "photo_1", "deleat_btn"}) player.tap(button);
    host.force_close();
    player.until_gone("album_pop");

    host.open();
    EXPECT_FALSE(player.sees("syousai") || player.sees("syashin"));
    player.tap("waku_1");
    player.tap("photo_s");
    EXPECT_FALSE(player.sees("hensyu") || player.sees("kesu_pop"));
    for (const char* page : {"syashin", "syousai", "album_main"}) leave(page);
    // Leaving by the back button has to end in the same closed state that the host reports.
    EXPECT_FALSE(host.is_open());
}

class NotebookInScene : public Notebook, public testing::WithParamInterface<SceneClass> {};

TEST_P(NotebookInScene, ARenameShowsAtOnceAndIsKept) {
    start();
    go_to(GetParam());
    open_page_of(2);
    shorten_name();
    EXPECT_EQ(player.text("kobetu_name"), "だいふ");
    leave("syousai");
    EXPECT_EQ(player.text("waku_2.neko_name"), "だいふ");
    leave("album_main");

    player.close_and_restart();
    EXPECT_EQ(player.pro().neko[2].name, "だいふ");
    // On the island the visitor is the cat at hand, so this makes sure that the rename went to the
    // cat whose page was open.
    EXPECT_EQ(player.pro().neko[visitor].name, "こてつ");
}

INSTANTIATE_TEST_SUITE_P(, NotebookInScene, testing::Values(scenes::map, scenes::island, scenes::plaza),
                         [](const auto& scene) { return std::string(scene.param); });

class NotebookOnADisplay : public Notebook, public testing::WithParamInterface<std::tuple<SceneClass, platform::Size>> {
protected:
    // The base class is built before the parameter interface. This works because GetParam is a
    // static function in GoogleTest.
    NotebookOnADisplay() : Notebook({.host = {.facts = {.screen = std::get<platform::Size>(GetParam())}}}) {}
};

TEST_P(NotebookOnADisplay, AnUnmetCatIsAnsweredOverItsOwnEntryBelowTheTitle) {
    start();
    go_to(std::get<SceneClass>(GetParam()));
    player.tap("album_btn");
    // The last entry of the first page, then the first of the second.
    for (const int place : {4, 1}) {
        SCOPED_TRACE(place);
        if (place == 1) player.tap("album_main.migi_btn");
        player.tap("album_main.waku_" + std::to_string(place) + ".dummy");
        player->tick(11);
        // The bubble is measured where it stands on the stage 11 frames after the tap. Its place
        // depends on both the entry and the screen.
        const stage::Rect bubble = player.get("hukidasi.main").stage_bounds();
        EXPECT_TRUE(bubble.intersected(player.get("list_title").stage_bounds()).empty());
        for (int entry = 1; entry <= 4; ++entry) {
            const stage::Rect overlap =
                bubble.intersected(player.get("album_main.waku_" + std::to_string(entry)).stage_bounds());
            // Must overlap the entry that was tapped and none of the other three.
            EXPECT_EQ(overlap.empty(), entry != place) << entry;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, NotebookOnADisplay,
                         testing::Combine(testing::Values(scenes::map, scenes::island, scenes::plaza),
                                          testing::Values(platform::Size{640, 960}, platform::Size{640, 1136},
                                                          platform::Size{640, 1422}, platform::Size{720, 960})),
                         [](const auto& info) {
                             // Three scenes with four screens make twelve tests. GoogleTest needs
                             // distinct names without spaces or dashes, so the size is joined with
                             // an underscore and an x.
                             const platform::Size screen = std::get<platform::Size>(info.param);
                             return std::string(std::get<SceneClass>(info.param)) + "_" + std::to_string(screen.width) +
                                    "x" + std::to_string(screen.height);
                         });

struct Served {
    service::Service service;
};

// Served comes first in the list of bases so that the service exists when the notebook's player is
// built on it. It is also destroyed after the player.
class NotebookWithAds : private Served, public Notebook {
protected:
    NotebookWithAds() : Notebook(online(service)) {}
};

TEST_F(NotebookWithAds, TheWideBannerStaysAwayUntilItHasClosed) {
    start();
    for (const auto& [scene, frame] : {std::pair{scenes::map, 33}, {scenes::plaza, 30}}) {
        go_to(scene);
        // Two ads are the wide banner and the footer. With the notebook open, the footer alone
        // remains.
        ASSERT_EQ(ad_places(player).size(), 2U);
        player.tap("album_btn");
        player.tap("album_main.back_btn");
        // The number depends on the scene: 33 - 22 = 11 frames on the map and 30 - 22 = 8 in the
        // plaza. The banner is still away after these and back one tick later.
        player->tick(frame - 22);
        EXPECT_EQ(ad_places(player).size(), 1U) << scene;
        player->tick();
        EXPECT_EQ(ad_places(player).size(), 2U) << scene;
    }
}

class IslandPage : public Notebook {
protected:
    // Runs after the player has been built. The restart in start has to come before the walk to
    // the island, which it would otherwise undo.
    void SetUp() override {
        start();
        go_to(scenes::island);
    }
    void open_page() { player.tap("move_erea.neko_1"); }
};

TEST_F(IslandPage, RenamesTheVisitorWhoeverTheNotebookShowedLast) {
    // Cat 2 is opened first so that the notebook has another cat in hand. The rename on the
    // island's page must still go to cat 3, こてつ.
    open_page_of(2);
    for (const char* page : {"syousai", "album_main"}) leave(page);
    open_page();
    shorten_name();
    EXPECT_EQ(player.text("syousai_pop.kobetu_name"), "こて");
    EXPECT_EQ(player.text("neko_hidariue._name"), "こて");
    EXPECT_EQ(player.pro().neko[2].name, "だいふく");
}

TEST_F(IslandPage, KeepsItsPlaceAmongThePhotosAndIsFilledAfresh) {
    take_photos(visitor, 7);
    open_page();
    const std::size_t unknown = count("syousaiHatena");
    player.tap("syasin_miru");
    player.tap("syashin.migi_btn");
    // The second place on page 2 is photo 5 + 2 = 7, the serial expected as the visitor's picture
    // below.
    register_photo(2);
    for (const char* page : {"syashin", "syousai_pop"}) leave(page);

    // The record is changed while the page is closed. On reopening, one question mark must have
    // turned into the food, at the place that the table gives.
    player.pro().neko[visitor].gohan[1].flag = true;
    open_page();
    player->tick(10);
    EXPECT_THAT(photos_in("syousai_pop"), ElementsAre(7));
    EXPECT_EQ(count("syousaiHatena"), unknown - 1);
    EXPECT_EQ(player.get("gohanS").position(), player.pro().tables.syousai_iti_direct.gohan[1]);
    player.tap("photo_s");
    // Unlike the notebook, which starts again at page 1, the island's page returns to the photos
    // where they were left.
    EXPECT_EQ(player.text("syashin.pageNo"), "2/3");
}

}  // namespace
