#pragma once

#include <cstdint>
#include <optional>

#include "common/one_based.h"
#include "system/cat_record.h"
#include "system/counts.h"
#include "system/occupancy.h"
#include "system/plaza_record.h"

namespace mewcrest {

/// A key that is not in the file until something writes it. Until then it reads as 0 or false.
template <typename T>
class LateKey {
public:
    LateKey& operator=(T value) {
        value_ = value;
        return *this;
    }
    // It reads as its value wherever the record is read.
    operator T() const { return value_.value_or(T{}); }  // NOLINT(google-explicit-constructor)
    bool written() const { return value_.has_value(); }

private:
    std::optional<T> value_;
};

/// A number for every food (`food_row`) and every toy (`toy_row`), all 0.
inline Grid<int> empty_stock() {
    return Grid<int>::filled(shop_rows, OneBased<int>::filled(shop_items));
}

/// The progress that the game state works on in a copy of its own. It reaches the record only by a save, all at once.
struct Progress {
    bool tutHalf = false;    ///< The tutorial's island half is over.
    bool tutEnd = false;     ///< The whole tutorial is over.
    bool review = false;     ///< The review page was opened, or the prompt for it answered.
    bool reviewPop = false;  ///< The review prompt was answered.
    bool kiraiFlag = false;  ///< Dislike: the note about disliked foods was shown.

    int okane = 1000;    ///< Money.
    int natukineko = 0;  ///< Befriended cats.
    int esaNum = 0;      ///< Foods set out so far. More of them bring more cats to the island.

    Grid<int> mono = empty_stock();     ///< Things: 1 for an owned toy. A food's count drops with each one set out.
    Grid<int> newkesu = empty_stock();  ///< No longer new: 1 once bought.
    Grid<int> nyuka = empty_stock();    ///< In stock: 1 when on sale.
};

/// A list that is dealt from the top and shuffled when it runs out.
struct CycledList {
    OneBased<int> entries;
    int cursor = 1;

    bool operator==(const CycledList&) const = default;
    int current() const { return entries[cursor]; }
};

/// Everything the game remembers, except the photos' pictures. Times are milliseconds of the wall clock. A new record
/// holds the first-run values that need no table.
struct SaveRecord : Progress {
    bool ini = false;  ///< The record has been created.

    // The app.
    bool titleSusunda = false;          ///< The title has been passed.
    int imamadeCnt = 0;                 ///< So far: cats tapped on the title.
    bool pushFlg = false;               ///< Remote push has been requested.
    bool pushNg = false;                ///< Notifications are off.
    LateKey<bool> soundNg;              ///< Sound is off.
    LateKey<bool> install;              ///< The install report got through.
    LateKey<std::int64_t> lastAppData;  ///< The last suspend or exit, in seconds.
    double saigono_kidou = 0;           ///< The last suspend after the title.

    // Checkpoints of the tutorial on the island.
    bool tutSave1 = false;  ///< The island was entered.
    bool tutSave2 = false;  ///< The first cat was registered.
    bool tutSave3 = false;  ///< The first food was set out.
    bool tutSave4 = false;  ///< The first cat was befriended...
    int tutSaveUp = 0;      ///< ...by this much fondness...
    double tutSaveX = 0;    ///< ...and here.
    double tutSaveY = 0;

    // The cats.
    OneBased<CatRecord> neko = OneBased<CatRecord>::filled(cat_count);
    /// By cat and food: 1 once the cat's word on that food is known.
    Grid<int> nekoWord_now = Grid<int>::filled(cat_count, OneBased<int>::filled(food_count));
    Occupancy areas;

    // The cats that will sit in the areas if the player stays away.
    bool pushSettei = false;  ///< A prediction is waiting.
    Occupancy predicted_areas;
    double timeNum = 0;          ///< When it was made.
    LateKey<double> updateTime;  ///< When it comes true.
    LateKey<double> feverTime;   ///< When its notification shows.

    // The shops.
    LateKey<int> konkai_nyuka;      ///< The item that the next stock notice announces...
    LateKey<int> konkai_nyukaType;  ///< ...and its row.
    OneBased<double> nyukaTiming = OneBased<double>::filled(shop_items);  ///< When each item's notice was shown.

    // The plaza.
    Roster deruArr;               ///< The visiting cats.
    PlacedToys setti_omotya;      ///< The placed toys.
    Floor omiyage_kioku;          ///< The gifts and dropped items.
    bool hirobaFast = false;      ///< The first dropped items have been laid.
    bool omiyage_dasita = false;  ///< Gifts have been explained.
    /// Come or not: the coins that decide whether a called cat comes.
    CycledList deru_denai{OneBased<int>::filled(coin_count)};
    /// The owners of dropped items.
    CycledList otosimonoArr{OneBased<int>::filled(owner_count)};
    /// For each toy, the cats it calls.
    OneBased<CycledList> omotya_yobi =
        OneBased<CycledList>::filled(toy_count, {OneBased<int>::filled(call_list_length)});

    // The last day the game was started on (year, month, day), and a time drawn for it (hour, minute).
    int tosi = 2016;
    int tuki = 2;
    int niti = 15;
    int zi = 0;
    int hun = 0;

    // The lists' counts at the last save. The game counts the lists themselves.
    int hirobaIndex = 0;
    int setti_zumi = 0;
    int omiyagesu = 0;

    // Kept for the sake of the file's layout.
    int nekonokazu = cat_count;
    int erabareta = 0;
    int mitukeneko = 0;
    int konkaiNumber = 0;
    int pushMita = 0;
    int tutSavekouka = 0;
    bool tutSave5 = false;
};

}  // namespace mewcrest
