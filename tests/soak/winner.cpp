/*
 * Plays the game through its display: it taps nodes by name, reads texts and icons, and waits for
 * scenes and popups to come and go. `play_until` repeats a plaza visit and a tour of the island
 * until `has` is satisfied, with `come_back_later` moving the clock in between. Visits to the
 * plaza and to an area both begin on the map and end there through `settle_on_map`, so they can
 * follow one another freely. What a meal brought is kept in `gains_` and steers `choose_food` the
 * next time.
 */
#include "soak/winner.h"

#include "game/panels/popup.h"
#include "lib/world_time.h"
#include "play/island_play.h"

using namespace mewcrest;

namespace {

constexpr int second = 24;
constexpr double time_between_sittings = 3 * 60 * minute_ms;
constexpr int most_sittings = 100;
constexpr int cheapest_food = 1;
/// With less than this, a meal is hardly worth a stranger's while.
constexpr int decent_meal = 300;
/// What it keeps for food when it buys toys.
constexpr int food_money = 2000;

/// Reads a number in full-width digits, which differ only in the last of their three bytes.
int full_width_number(const std::string& digits) {
    constexpr std::string_view zero = "０";
    int number = 0;
    // Starts at the last byte of the first digit and goes on three bytes at a time. For "１２" the
    // differences from zero are 1 and 2, which gives 1 and then 1 * 10 + 2 = 12. An empty text
    // gives 0.
    for (std::size_t last = 2; last < digits.size(); last += 3) number = number * 10 + digits[last] - zero.back();
    return number;
}

}  // namespace

Winner::Winner(Player& player) : player_(player) {
    player_.pass_title();
    play_tutorial(player_);
    tally_ = {.meals = 1, .sittings = 1};
}

void Winner::play_until(int friends) {
    while (true) {
        visit_plaza(true);
        tour_island(friends);
        // With all cats won but toys lacking, the loop goes on: `tour_island` then returns at
        // once, and the plaza visits buy the rest.
        if (has(friends)) return;
        come_back_later();
    }
}

void Winner::squander() {
    visit_plaza(false);
    while (money() >= price(food_row, cheapest_food)) {
        const int area = await_stranger();
        if (area == 0) throw std::runtime_error("no cat came to waste food on");
        meet_cat(area);
        // Goes down from the highest number to a food that the money buys. The loop's condition
        // has seen to it that food 1 is affordable, so it stops there at the latest.
        int food = food_count;
        while (price(food_row, food) > money()) --food;
        set_out_food(player_, food);
        player_.tap("hudder.back_btn");
        player_.tap("map_keikoku.yes_btn");
        settle_on_map();
    }
}

bool Winner::has(int friends) const {
    return friends_ >= friends && (friends < cat_count || toys_.size() == toy_count);
}

void Winner::come_back_later() {
    if (++tally_.sittings > most_sittings) {
        throw std::runtime_error("stuck at " + std::to_string(friends_) + " friends and " +
                                 std::to_string(toys_.size()) + " toys");
    }
    // As on a phone, the game mostly waits in the background.
    if (tally_.sittings % 4 == 0) {
        // Sittings 4, 8, 12 and so on begin with a restart, the others with a return from the
        // background.
        player_.close_and_restart(time_between_sittings);
    } else {
        player_->deactivate();
        player_->wait(time_between_sittings);
        player_->activate();
    }
    player_.pass_title();
    settle_on_map();
}

void Winner::settle_on_map() {
    player_.until_scene(scenes::map);
    player_->tick(2 * second);
    for (const std::string notice : {"review_pop", "osirase_pop"}) {
        if (!player_.sees(notice)) continue;
        player_.tap(notice + ".back_btn");
        player_.until_gone(notice);
    }
}

int Winner::area_with(Company company) {
    for (int area = 1; area <= area_count; ++area) {
        for (const stage::Node* icon : player_->find("ereaicon" + std::to_string(area))) {
            const bool friendly = drive::symbol_of(*icon).starts_with("nekoNatuiteiru");
            // True when both answers agree, so a stranger is a cat whose icon's symbol lacks that
            // prefix, whether it has been met or not.
            if (friendly == (company == Company::friendly)) return area;
        }
    }
    return 0;
}

int Winner::await_stranger() {
    // Waits once at most, for 25 * 24 = 600 ticks, so 0 means that still no stranger has come.
    if (area_with(Company::stranger) == 0) player_->tick(25 * second);
    return area_with(Company::stranger);
}

void Winner::tour_island(int friends) {
    while (friends_ < friends) {
        const bool poor = money() < decent_meal;
        const int area = poor ? area_with(Company::friendly) : await_stranger();
        if (area == 0 || money() < price(food_row, cheapest_food)) return;
        poor ? treat(area) : court(area);
    }
}

void Winner::meet_cat(int area) {
    // This must be read before entering, while the map and its icons are on the display.
    const bool unknown = player_.get<stage::Clip>("ereaicon" + std::to_string(area)).symbol().name == "nekoIru";
    enter_area(player_, area);
    if (unknown) name_the_cat(player_);
    player_.until_seen("neko_hidariue");
}

void Winner::court(int area) {
    meet_cat(area);
    const auto status = [this](const std::string& field) { return player_.text("neko_hidariue." + field); };
    const std::string cat = status("_name");
    const int limit = std::stoi(status("_limit"));
    const int before = std::stoi(status("_natuki"));
    const int food = choose_food(cat, limit - before);
    serve(food);
    ++courting_[cat];

    player_.until_seen("gohan_tabeta");
    const int after = std::stoi(status("_natuki"));
    // A later meal of the same food replaces the earlier figure.
    gains_[cat][food] = after - before;
    close_result(player_);
    if (after == limit) {
        celebrate(player_);
        ++friends_;
        // The count already includes the meal that won the cat, and has to be copied before it is
        // erased.
        tally_.courtships[number_of(cat)] = courting_[cat];
        courting_.erase(cat);
    }
    leave_area();
}

void Winner::treat(int area) {
    meet_cat(area);
    serve(cheapest_food);
    ++tally_.treats;
    leave_area();
}

void Winner::serve(int food) {
    set_out_food(player_, food);
    fan_until_it_eats(player_);
    ++tally_.meals;
}

void Winner::leave_area() {
    player_.until_gone("move_erea.neko_1");
    if (player_.sees("kirai_pop")) player_.tap("kirai_pop.back_btn");
    if (player_.sees("omiyage")) {
        player_.tap("omiyage");
        player_.tap("omiyage_pop.back_btn");
    }
    player_.tap("hudder.back_btn");
    settle_on_map();
}

int Winner::number_of(const std::string& cat) {
    for (const CatMaster& master : player_.pro().tables.nekoMaster) {
        if (master.name == cat) return master.traits.no;
    }
    throw std::runtime_error("no cat is called " + cat);
}

int Winner::choose_food(const std::string& cat, int lacking) {
    const std::map<int, int>& known = gains_[cat];
    // A food that it hasn't tried may turn out a favourite.
    constexpr int hope = 5;
    // Values a food by the fondness to expect, capped at what is lacking. An untried food with a
    // base of 10 is worth min(15, 19) = 15 when 20 are lacking, but min(15, 11) = 11 when 12 are:
    // hope alone must not rank as high as a sure win.
    const auto worth = [&](int food) {
        const int base = player_.pro().tables.esa_kihon[food];
        if (known.contains(food)) return std::min(known.at(food), lacking);
        return base >= lacking ? lacking : std::min(base + hope, lacking - 1);
    };
    // Among equals the cheaper one wins.
    int best = cheapest_food;
    // The search ends at the first food that is too dear, which relies on prices that do not fall
    // as the numbers rise.
    for (int food = best + 1; food <= food_count && price(food_row, food) <= money(); ++food) {
        if (worth(food) > worth(best)) best = food;
    }
    return best;
}

void Winner::visit_plaza(bool shopping) {
    player_.tap("syukaizyo_btn");
    player_.tap("hirobain_pop.yes_btn");
    player_.until_scene(scenes::plaza);
    hear_greeting(player_);
    if (player_.sees("omiyage_setumei")) {
        player_.tap("omiyage_setumei.next_btn");
        player_.tap("omiyage_setumei.back_btn");
        player_.until_gone("omiyage_setumei");
    }
    player_.until_gone("hukidasi");
    while (player_->at("omiyage")) {
        player_.tap("omiyage");
        player_.tap("omiyage_pop.back_btn");
        player_.until_gone("omiyage_pop");
    }
    if (shopping) buy_toys();
    player_.tap("hudder.back_btn");
    player_.tap("hirobain_pop.yes_btn");
    settle_on_map();
}

void Winner::buy_toys() {
    const int kept = friends_ < cat_count ? food_money : 0;
    open_toy_shop();
    const auto& list = player_.get<stage::Container>("omotya_pop._container");
    for (int toy = 1; toy <= toy_count; ++toy) {
        const std::string row = "toy_" + std::to_string(toy);
        // The money is read afresh for each toy, since the last purchase lowered it. With 2000
        // kept for food, a toy for 500 needs 2500.
        if (list.find(row) == nullptr || toys_.contains(toy) || money() - price(toy_row, toy) < kept) continue;
        player_.scroll_to(row + ".koukan_btn");
        player_.tap(row + ".koukan_btn");
        player_.tap("koukan_pop.yes_btn");
        toys_.insert(toy);

        if (toys_out_ == max_placed_toys) continue;
        player_.tap(row + ".setti_btn");
        player_.tap("setti_pop.setti_btn");
        // Putting a toy out closes the shop, which must be open again for the next row and for the
        // back button after the loop.
        player_.until_gone("omotya_pop");
        ++toys_out_;
        open_toy_shop();
    }
    player_.tap("omotya_pop.back_btn");
    player_.until_gone("omotya_pop");
}

void Winner::open_toy_shop() {
    player_.tap("toy_btn");
    player_.until([this] { return player_.get<Popup>("omotya_pop").standing(); }, "the toy shop");
}

int Winner::money() {
    return full_width_number(player_.text("hedder.syozi_money"));
}
