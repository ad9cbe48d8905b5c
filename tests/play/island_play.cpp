/*
 * Drives a visit to the island by tapping clips by name and waiting for what each tap brings
 * about. The larger steps are built from the smaller ones: setting out food opens the shop, picks
 * the food and confirms it, and the tutorial's stretches chain these steps with the pages expected
 * between them. All state lives in the Player, so the steps work only in the order of a visit.
 * Those that end in a wait return once the game is ready for the next.
 */
#include "play/island_play.h"

#include "game/naming/kana.h"
#include "game/panels/kokoro_koe.h"
#include "game/panels/tut_pop.h"

using namespace mewcrest;

namespace {

/// Five or six taps a second.
constexpr int frames_per_stroke = 4;
/// The slowest cat is at the dish well within this.
constexpr int longest_approach = 24 * 120;

// Clears the field first, since a name may already stand in it, then taps out the letters one by
// one.
void type_name(Player& player, std::string_view name) {
    // The loop runs to longest_name inclusive, one tap more than the longest name needs: six taps
    // if that were 5.
    for (std::size_t letter = 0; letter <= kana::longest_name; ++letter) player.tap("input_pop.delete_btn");
    for (const kana::Letter& letter : kana::letters_of(name)) {
        // Columns count from 0 but the buttons from 1, so row 2, column 0 is line2.btn1.
        player.tap("line" + std::to_string(letter.row) + ".btn" + std::to_string(letter.column + 1));
        // A mark changes the letter just typed, so it has to follow it: ぐ is the key for く and
        // then fullup_btn.
        if (letter.mark == kana::Mark::voiced) player.tap("fullup_btn");
        if (letter.mark == kana::Mark::semi_voiced) player.tap("halfup_btn");
    }
}

}  // namespace

void arrive(Player& player, int area, int cat, const std::function<void(SaveRecord&)>& change) {
    // The change runs last, so it can override what the lines before it set. Vacating the areas
    // first leaves the given cat as the only one placed.
    player.restart_with([&](SaveRecord& record) {
        finish_tutorial(record);
        record.areas = Occupancy::vacant();
        record.areas.place(area, cat);
        if (change) change(record);
    });
    player.pass_title();
    enter_area(player, area);
}

void enter_area(Player& player, int area) {
    player.tap("stage" + std::to_string(area) + "_btn");
    player.tap("simain_pop.next_btn");
    player.until_scene(scenes::island);
}

void hear_greeting(Player& player) {
    // The bubble has to be seen before its closing is awaited. Before the greeting comes it isn't
    // open either, and the second wait would end at once.
    player.until_seen("hukidasi");
    player.until([&] { return !player.get<kokoro_koe>("hukidasi").is_open(); }, "the end of the greeting");
}

void name_the_cat(Player& player, std::string_view name) {
    player.tap("touroku_pop.coll_name");
    // With an empty name the keyboard is confirmed untouched, which keeps the name already in the
    // field.
    if (!name.empty()) type_name(player, name);
    player.tap("input_pop.decide_btn");
    player.tap("input_pop.ok_btn");
    player.tap("kakunin_pop.back_btn");
}

void open_food_shop(Player& player) {
    player.tap("gohan_btn");
    player.until([&] { return player.get<Popup>("gohan_pop").standing(); }, "the food shop");
}

void choose_food(Player& player, int food) {
    const std::string buy = "gohan_pop.gohan_" + std::to_string(food) + ".koukan_btn";
    player.scroll_to(buy);
    player.tap(buy);
}

void set_out_food(Player& player, int food) {
    open_food_shop(player);
    choose_food(player, food);
    player.tap("koukan_pop.yes_btn");
    player.until_gone("gohan_pop");
}

void fan_until(Player& player, const std::function<bool()>& done, std::string_view what) {
    // The end is checked before the stroke, so no tap follows it. Strokes fall on frames 0, 4, 8
    // and so on, six a second at 24 frames, and the wait gives up after 2880 frames, two minutes.
    int frame = 0;
    const auto fan_on = [&] {
        if (done()) return true;
        if (frame++ % frames_per_stroke == 0) player->tap("aogu");
        return false;
    };
    player.until(fan_on, what, longest_approach);
}

void fan_until_it_eats(Player& player) {
    fan_until(
        player, [&] { return player.sees("gohan_ks"); }, "the cat to eat");
}

void close_result(Player& player) {
    player.tap("gohan_tabeta.back_btn");
    player.until_gone("gohan_tabeta");
}

void celebrate(Player& player) {
    player.tap("natuita_pop.back_btn");
    player.until_gone("natuita_pop");
}

void leave_island(Player& player) {
    player.tap("hudder.back_btn");
    player.until_scene(scenes::map);
}

void leave_after_cat(Player& player) {
    // Going back while the cat is still there with its food can raise a warning instead of the
    // map. In an empty area this wait ends at once.
    player.until_gone("move_erea.neko_1");
    leave_island(player);
}

int read_tutorial(Player& player) {
    player.until_seen("tut_pop");
    // The page is read before the first tap turns it. The last page has no next_btn, which ends
    // the loop below.
    const int first = player.get<tutPop>("tut_pop").page();
    while (player.sees("tut_pop.next_btn")) player.tap("tut_pop.next_btn");
    player.tap("tut_pop.exit_btn");
    return first;
}

// The page numbers check that a stretch begins at its own checkpoint, also after a restart.
void play_tutorial_stretch(Player& player, TutorialStretch stretch) {
    switch (stretch) {
        case TutorialStretch::map_pages:
            EXPECT_EQ(read_tutorial(player), 1);
            enter_area(player, 1);
            break;
        case TutorialStretch::discovery:
            EXPECT_EQ(read_tutorial(player), 4);
            player.until_seen("touroku_pop");
            break;
        case TutorialStretch::first_food:
            name_the_cat(player);
            EXPECT_EQ(read_tutorial(player), 5);
            set_out_food(player, 1);
            break;
        case TutorialStretch::first_meal:
            EXPECT_EQ(read_tutorial(player), 7);
            // A single stroke brings up page 9, so steady fanning starts only once that has been
            // read.
            player.tap("aogu");
            EXPECT_EQ(read_tutorial(player), 9);
            fan_until_it_eats(player);
            player.until_seen("gohan_tabeta");
            break;
        case TutorialStretch::farewell:
            EXPECT_EQ(read_tutorial(player), 11);
            // This warning stands in front of the meal's result and has to go before the result
            // can be closed.
            player.tap("tut_keikoku.back_btn");
            close_result(player);
            celebrate(player);
            EXPECT_EQ(read_tutorial(player), 12);
            leave_after_cat(player);
            break;
        case TutorialStretch::last_words:
            player.tap("tut_setumei.back_btn");
            player.until([&] { return player.pro().tutEnd; }, "the end of the tutorial");
            break;
    }
}

void play_tutorial(Player& player, TutorialStretch from) {
    // Counts through the enumerators, which must therefore stay declared in playing order with
    // last_words at the end.
    for (auto stretch = static_cast<int>(from); stretch <= static_cast<int>(TutorialStretch::last_words); ++stretch) {
        play_tutorial_stretch(player, static_cast<TutorialStretch>(stretch));
    }
}
