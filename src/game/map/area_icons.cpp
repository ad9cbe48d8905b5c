/*
 * Draws a pin for each area with a cat, and tries to bring in cats while there is none to win.
 * `mark_update` rebuilds the pins from the areas and sets up the retries, whose frames `step`
 * counts; a retry changes the areas and comes back to `mark_update`.
 */
#include "game/map/area_icons.h"

#include "lib/area_roll.h"

namespace mewcrest {
namespace {

constexpr int first_dark_frame = 13;
constexpr double dark = -0.3;

std::string icon_symbol(const CatRecord& cat) {
    switch (acquaintance(cat)) {
        case Acquaintance::met: return "nekoMitakoto" + std::to_string(cat.no);
        case Acquaintance::befriended: return "nekoNatuiteiru" + std::to_string(cat.no);
        case Acquaintance::unmet: break;
    }
    return "nekoIru";
}

}  // namespace

void AreaIcons::roll() {
    const Roll outcome = simanai_neko_deru(pro);
    if (outcome == Roll::skipped) return;
    mark_update();
    // `mark_update` sets this flag from the areas, so a fallback roll has to clear it afterwards.
    if (outcome == Roll::fallback) only_friends_ = false;
}

void AreaIcons::mark_update() {
    // These point at the layer's children, so they go first.
    blinking_.clear();
    layer_.remove_children();
    for (int area = 1; area <= area_count; ++area) {
        if (const int cat = pro.areas().cat_in(area)) add_icon(area, cat);
    }
    until_reroll_.cancel();
    if (layer_.child_count() == 0) until_reroll_.start(retry_time());
    only_friends_ = only_friends_in_areas(pro);
}

void AreaIcons::add_icon(int area, int cat) {
    stage::Clip& icon = layer_.add_symbol(icon_symbol(pro.neko[cat]), pro.tables.iconArr[area]);
    icon.name = "ereaicon" + std::to_string(area);
    if (acquaintance(pro.neko[cat]) != Acquaintance::unmet) blinking_.push_back(&icon);
}

void AreaIcons::step() {
    // `roll` can start this countdown again through `mark_update`, hence the cancel after it.
    if (until_reroll_.step()) {
        roll();
        pro.restart_roll_clock();
        // It tries only once, even if the island is still empty.
        until_reroll_.cancel();
    }
    if (only_friends_ && ++only_friends_frames_ >= retry_time()) {
        only_friends_frames_ = 0;
        tuika_neko(pro);
        mark_update();
    }
    for (stage::Clip* icon : blinking_) meidoChange(*icon, icon->frame() < first_dark_frame ? 0 : dark);
}

}  // namespace mewcrest
