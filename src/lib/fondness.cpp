/*
 * Works out what a meal is worth to a cat and applies it. The Serving from serve goes into feed,
 * which raises the fondness, handles a befriending and saves once.
 */
#include "lib/fondness.h"

#include <utility>

namespace mewcrest {
namespace {

constexpr int disliked_gain = 1;

std::string date_text(platform::Date date) {
    return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day) + " ";
}

/// The map will announce the first of the cat's toys that is not on sale yet.
void queue_toy(Pro& pro, int cat) {
    for (const int toy : pro.tables.nekoMaster[cat].omotya) {
        if (pro.nyuka[toy_row][toy] != 0) continue;
        pro.konkai_nyukaType = toy_row;
        pro.konkai_nyuka = toy;
        return;
    }
}

void befriend(Pro& pro, int cat, int remainder, platform::Point place) {
    pro.neko[cat].hazimete = true;
    pro.neko[cat].zikan = date_text(pro.clock.today());
    ++pro.natukineko;
    // During the tutorial no toy is queued.
    if (pro.tutEnd) queue_toy(pro, cat);

    SaveRecord& record = pro.so.data;
    // Only the first befriending stores its remainder and place; later ones find tutSave4 set and
    // stop here.
    if (std::exchange(record.tutSave4, true)) return;
    record.tutSaveUp = remainder;
    record.tutSaveX = place.x;
    record.tutSaveY = place.y;
}

}  // namespace

Serving serve(const Tables& tables, int cat, int food) {
    // Tested before the table is read, so a disliked food gives 1 with no bonus.
    if (tables.dislikes_food(cat, food)) return {.food = food, .kirai = true, .gain = disliked_gain};
    const int gain = tables.natuki_pointArr[cat][food];
    return {.food = food, .suki = tables.likes_food(cat, food), .gain = gain, .bonus = gain - tables.esa_kihon[food]};
}

bool feed(Pro& pro, int cat, const Serving& serving, platform::Point place) {
    CatRecord& record = pro.neko[cat];
    const int before = pro.tutEnd ? record.natsuki : tutorial_fondness - tutorial_meal_gain;
    // With a limit of 100 and a fondness of 95 the remainder is 5: a gain of 8 befriends the cat
    // and stores 100, not 103.
    const int remainder = record.natukilimit - before;
    const bool befriended = serving.gain >= remainder;

    record.natsuki = pro.tutEnd ? before + std::min(serving.gain, remainder) : tutorial_fondness;
    if (befriended) befriend(pro, cat, remainder, place);
    // Must follow befriend, since natukineko and the queued toy are copies that this save writes
    // back.
    pro.data_hozon();
    return befriended;
}

int fondness_percent(const CatRecord& cat) {
    return cat.natsuki * 100 / cat.natukilimit;
}

bool reveal(OneBased<Reveal>& entries, int no) {
    bool news = false;
    for (Reveal& entry : entries) {
        if (entry.no == no && !std::exchange(entry.flag, true)) news = true;
    }
    return news;
}

}  // namespace mewcrest
