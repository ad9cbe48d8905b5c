#pragma once

#include <optional>
#include <string>

#include "common/one_based.h"
#include "platform/assets.h"
#include "platform/geometry.h"
#include "system/cat_record.h"

namespace mewcrest {

/// A row of the cat table.
struct CatMaster {
    CatTraits traits;
    std::string name;          ///< The name it has until the player gives it another.
    OneBased<int> gohan;       ///< Liked foods.
    OneBased<int> kiraigohan;  ///< The disliked food.
    OneBased<int> omotya;      ///< Favourite toys.
    OneBased<int> nawabari;    ///< Territories; 0 for none.
};

/// Once more than `threshold` foods have been set out, the cats up to `highest_cat` come to the island.
struct CatUnlock {
    int threshold = 0;
    int highest_cat = 0;
};

/// With this many cats befriended, a dropped item pays `factor` times its worth.
struct DropFactor {
    int befriended = 0;
    double factor = 1;
};

/// Where a detail page draws what there is to discover about a cat.
struct RevealSpots {
    OneBased<platform::Point> gohan;
    OneBased<platform::Point> nawabari;
    OneBased<platform::Point> omotya;
};

/// The game's tables and texts, read from the files in `tables/`.
struct Tables {
    using Lines = OneBased<std::string>;
    using Points = OneBased<platform::Point>;

    /// The profile of every cat that is not yet befriended.
    static constexpr int stranger_profile = cat_count + 1;

    /// Throws a `platform::AssetError` that names the first table that is missing or malformed.
    explicit Tables(const platform::Assets& assets);

    bool likes_food(int cat, int food) const { return sukiArr[food].contains(cat); }
    bool dislikes_food(int cat, int food) const { return kiraiArr[food].contains(cat); }
    /// Which of the cat's favourites `toy` is: 1 or 2, or 0 when it doesn't play with it.
    int favourite_slot(int cat, int toy) const;
    /// The factor for dropped items with this many cats befriended, if the table has one.
    std::optional<double> drop_factor(int befriended) const;

    // The cats.
    OneBased<CatMaster> nekoMaster;
    Grid<std::string> profN;     ///< By cat, and `stranger_profile`: the three lines of its profile.
    Grid<std::string> nekoWord;  ///< By cat and food: what it says about it.
    Grid<int> natuki_pointArr;   ///< By cat and food: the fondness gained.
    Grid<int> sima_omiyagekin;   ///< By cat and food: the money in the gift it leaves on the island.

    // The island.
    Lines erea_nameArr;               ///< Area names.
    Grid<std::string> prof;           ///< By area: the three lines of its description.
    Points iconArr;                   ///< By area: where the map shows its cat.
    OneBased<int> hikiArr;            ///< Draws: how many areas get a cat. Repeats are weights.
    Grid<int> bunpArr;                ///< Distribution: by area, the cats that come there. Repeats are weights.
    OneBased<CatUnlock> neko_timing;  ///< When more cats start coming.

    // The shops.
    Grid<std::string> monolistArr;  ///< Names, by `food_row` or `toy_row` and item.
    Grid<int> okaneArr;             ///< Prices, likewise.
    Grid<std::string> profG;        ///< By food: the four lines of its description.
    Grid<std::string> profO;        ///< By toy, likewise.
    OneBased<int> esa_kihon;        ///< By food: its base fondness.
    Grid<int> sukiArr;              ///< By food: the cats that like it.
    Grid<int> kiraiArr;             ///< By food: the cats that dislike it.
    Grid<int> omotya_itiranArr;     ///< By toy: the cats whose faces the place dialog shows.
    Grid<double> omotya_kaoitiArr;  ///< By the number of faces: the x of each.
    std::string kingaku_s_h;        ///< The template of a price.
    std::string shiyousu_o;         ///< The template of the placed-toy count when no more fit...
    std::string shiyousu_y;         ///< ...and while there is room.

    // The plaza.
    OneBased<double> hiroba_mati;          ///< By toy: the minutes it waits before it calls a cat.
    Grid<std::string> omiyageArr;          ///< Row 1 the names of the finds, row 2 what is in them.
    Grid<int> omiyagegakuArr;              ///< By owner and kind: the money in a find.
    OneBased<DropFactor> otosimono_hosei;  ///< The correction for dropped items.
    Points omiyagebasyoArr;                ///< The spots on the floor.

    // The notebook and the help.
    Points gohan_word_itiArr;        ///< By food: its icon on the food page.
    Points basyoArr;                 ///< Photos: five on a page, then the edit panel's and the register popup's.
    Points wakuArr;                  ///< The selection frame of each photo on a page.
    Points tourokuArr;               ///< The registered mark of each.
    RevealSpots syousai_iti_direct;  ///< On the island's detail page.
    Lines situmonArr;                ///< The help questions.

    // What a new save record starts with.
    RevealSpots syousai_iti;      ///< On the notebook's detail page.
    OneBased<int> otosimono;      ///< The owners of dropped items.
    OneBased<int> hiroba_deruka;  ///< The coins that decide whether a called cat comes.
    Grid<int> omoty_kuru;         ///< By toy: the cats it calls.

    // No rule uses these.
    Lines soubiNameArr;
    Grid<std::string> bunpReaArr;
    Grid<std::string> bunpgekiReaArr;
};

}  // namespace mewcrest
