#pragma once

#include <optional>

#include "lib/tables.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "system/save_store.h"

namespace mewcrest {

/// The game state: the tables, the player's progress and what one scene leaves for the next.
///
/// Its references lead into the save record, so a change through them is stored at anyone's next flush. Its copies,
/// among them all of `Progress`, reach the record only by `data_hozon` or `write_back`.
class Pro : public Progress {
public:
    /// `erabareta` when the plaza was chosen.
    static constexpr int plaza = area_count + 1;

    /// Reads the tables, and nothing of the record yet.
    Pro(SaveStore& store, const platform::Assets& assets, const platform::Clock& clock, platform::Random& random,
        int displayHeight);
    Pro(const Pro&) = delete;
    Pro& operator=(const Pro&) = delete;

    /// On a first run, creates the record and flushes it. Otherwise does nothing.
    void create_record_if_new();
    /// Loads the record. The very first load lays three dropped items in the plaza.
    void _data_base();
    /// Saves (hozon): the plaza visitors whose stay is over leave, then `write_back`.
    void data_hozon();
    /// Writes the copies into the record and flushes it. Nobody leaves the plaza.
    void write_back();

    /// The cats in the areas. During the tutorial these may not be the record's.
    const Occupancy& areas() const { return tutorial_areas_ ? *tutorial_areas_ : so.data.areas; }
    Occupancy& areas() { return tutorial_areas_ ? *tutorial_areas_ : so.data.areas; }
    /// Replaces the cats in the areas, in the record too.
    void set_areas(const Occupancy& areas);
    /// Puts cat 1 alone in area 1, for a new encounter. The record keeps what it had.
    void seat_tutorial_cat();
    /// The same for a tutorial that resumes on the island, where the encounter counts only if it did before.
    void reseat_tutorial_cat();
    /// The encounter in area `stageNo` has been counted. Flushes.
    void point_kesu(int stageNo);
    /// The cat in area `stageNo` has run off (nige) or begun to eat, and will not be there next time. Flushes.
    void nige_update(int stageNo);

    /// Starts the five minutes after which the map rolls new cats.
    void restart_roll_clock();
    /// Notes that a scene is being left now.
    void tenCount_check() { five_time = clock.now(); }
    /// The last scene was left after the five minutes had run out.
    bool roll_due() const { return five_time >= five_time_meyasu; }

    /// Forgets all purchases, and puts only food 1 and toy 1 on sale.
    void reset_stock_for_tutorial();
    /// Marks the tutorial and every step of it as done.
    void finish_tutorial();
    /// Adds money, dropping the fraction and whatever exceeds `max_money`.
    void earn(double amount);

    /// Lays a dropped item of the next owner on the plaza floor. False when the floor is full.
    bool drop_item();
    /// Places toy `no` from shop row `row` and starts its wait. False when it is out already or there is no room.
    bool place_toy(int no, int row, platform::Point at);
    /// Starts a placed toy's wait again, and skips one cat of its call list.
    void rearm_toy(PlacedToy& toy);
    /// Ends a placed toy's call.
    void spend_call(PlacedToy& toy);
    /// Writes the placed toys into the record, which no save does by itself. Does not flush.
    void store_toys();

    SaveStore& so;
    const platform::Clock& clock;
    platform::Random& random;
    const Tables tables;
    /// How much taller than the stage the display is.
    const double displayDifferHeight;

    // In the record, which explains them.
    OneBased<CatRecord>& neko = so.data.neko;
    Grid<int>& nekoWord_now = so.data.nekoWord_now;
    OneBased<double>& nyukaTiming = so.data.nyukaTiming;
    Roster& deruArr = so.data.deruArr;
    Floor& omiyage_kioku = so.data.omiyage_kioku;

    // Copies.
    int konkai_nyuka = 0;
    int konkai_nyukaType = 0;
    CycledList deru_denai;
    CycledList otosimonoArr;
    OneBased<CycledList> omotya_yobi;
    PlacedToys setti_omotya;

    // The steps of the tutorial on the island. They are never saved.
    bool tut = false;   ///< The first food was bought.
    bool tut2 = false;  ///< The page after that was shown.
    bool tut4 = false;  ///< The fan was tapped.
    bool tut5 = false;  ///< The page about the cat's interest was shown.
    bool tut6 = false;  ///< The fondness bonus began.
    bool tut7 = false;  ///< The last pages were shown.
    bool tut8 = false;  ///< The player left the island, so the next save sets `tutHalf`.

    // What one scene or popup tells another.
    int erabareta = 0;            ///< Chosen on the map: an area, or `plaza`.
    int konkaiNeko = 0;           ///< This time's cat: the one in the area being visited.
    int konkaiNumber = 0;         ///< The cat whose page is open in the notebook.
    bool moziInp = false;         ///< The name keyboard is open.
    int kirumae_kosu = 0;         ///< The number of floor items at the last save.
    double five_time = 0;         ///< When the last scene was left...
    double five_time_meyasu = 0;  ///< ...and the mark from which that rolls new cats.

private:
    void note_today();
    void tidy_lists();
    void lay_first_items();
    /// Applies `change` to the areas that the player sees and to the record's, and flushes.
    void change_areas(const auto& change);
    /// Keeps the record's entry for a placed toy in step with its wait.
    void store_call(const PlacedToy& toy);

    std::optional<Occupancy> tutorial_areas_;
};

}  // namespace mewcrest
