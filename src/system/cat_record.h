#pragma once

#include <string>

#include "common/one_based.h"
#include "system/counts.h"
#include "system/packed_list.h"

namespace mewcrest {

struct PhotoSlot {
    int no = 0;            ///< The photo's serial, which names its file.
    bool touroku = false;  ///< Registered: the photo that the notebook shows for the cat.

    bool operator==(const PhotoSlot&) const = default;
    void clear() { *this = {}; }
};

/// A cat's photos, oldest first.
class Photos : public PackedList<PhotoSlot, max_photos> {
public:
    /// The serial of the registered photo, or 0.
    int registered() const;
    /// Registers the photo with this serial and no other. 0 leaves the cat without a registered photo.
    void set_registered(int serial);
};

/// Something the player can discover about a cat: a food, an area or a toy.
struct Reveal {
    int no = 0;         ///< Which one; 0 for none.
    bool flag = false;  ///< Discovered.
    double x = 0;       ///< Where the notebook's detail page draws it.
    double y = 0;

    bool operator==(const Reveal&) const = default;
};

/// What never changes about a cat. It comes from the cat table at every start.
struct CatTraits {
    int no = 0;
    int rea = 0;          ///< Rarity.
    int farstnatuki = 0;  ///< Fondness when first registered.
    int natukilimit = 0;  ///< The fondness at which the cat is befriended.
    int ittonatuki = 0;   ///< Saved as "1tonatuki". Like `rea` and `aogi`, no rule depends on it.
    int aogi = 0;
    std::string seikaku;  ///< Personality.
    int kakuritu = 0;     ///< The percent chance of a gift when it leaves the plaza.
    int kiteiaogi = 0;    ///< The fan strokes that bring it to the dish.

    bool operator==(const CatTraits&) const = default;
};

/// One cat and how far the player has come with it.
struct CatRecord : CatTraits {
    std::string name = "???";
    std::string zikan = "???";  ///< The date it was befriended.
    bool deai = false;          ///< Met and registered.
    int natsuki = 0;            ///< Fondness.
    bool hazimete = false;      ///< Befriended.
    int deattakaisu = 0;        ///< Encounters on the island.

    Photos syasin;      ///< Its photos. Their count is saved as "syasinidx".
    int syasinmai = 0;  ///< The last photo serial given.

    OneBased<Reveal> gohan = OneBased<Reveal>::filled(liked_foods);      ///< Liked foods.
    OneBased<Reveal> nawabari = OneBased<Reveal>::filled(territories);   ///< Territories.
    OneBased<Reveal> omotya = OneBased<Reveal>::filled(favourite_toys);  ///< Favourite toys.
    OneBased<Reveal> kiraigohan = OneBased<Reveal>::filled(1);           ///< The disliked food; it has no position.

    bool operator==(const CatRecord&) const = default;

    /// Its fondness has reached the limit.
    bool fully_fond() const { return natsuki >= natukilimit; }
    /// The serial that the next photo gets. Serials are never given twice.
    int next_photo_serial() const;
    /// Counts a new photo under `next_photo_serial()`, once its file is written. False when the slots are full.
    bool add_photo();
};

}  // namespace mewcrest
