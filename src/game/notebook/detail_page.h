#pragma once

#include "common/text_replace.h"
#include "game/notebook/notebook_host.h"
#include "game/photo/photo_view.h"

namespace mewcrest {

class gohanwPop;
class syashinPop;

/// A fondness counter, such as "12/40". The limit is a secret until the cat has been met.
std::string fondness_counter(const CatRecord& cat);

/// All that the player knows of one cat, with its food page and its photo page. The notebook has one, and so has the
/// island's own page.
class DetailPage : private UsesMain {
public:
    struct Setup {
        /// The popup that it is part of, whose `_main` gets the food page and the photo page.
        Popup& popup;
        stage::Container& sheet;
        stage::Point food_page_at;
        stage::Point photo_page_at;
        /// Where the discoveries go, if not where the cat's record says.
        const RevealSpots* spots = nullptr;
        /// The photo page reopens where it was left.
        bool keeps_photo_page = false;
        std::function<void()> on_back;
    };

    DetailPage(NotebookHost& host, Setup setup);

    void show(int cat);
    /// Hides the food page and the photo page at once.
    void put_leaves_away();

private:
    /// Registers a button that acts only while nothing is open over the page.
    void on_button(std::string_view button, std::function<void()> action);
    bool on_top() const;
    stage::Container& body() const { return setup_.popup.child<stage::Container>("_main"); }

    void show_name() { kobetu_name_.set_text(pro.neko[cat_].name); }
    void show_discoveries(const OneBased<Reveal>& entries, std::string_view icon, Tables::Points RevealSpots::*spots);
    void show_registered_photo();
    /// Opens the name keyboard.
    void _coll_name(NotebookHost& host) const;
    /// Opens (miru, to see) the food page, and the photo page.
    void _gohan_miru();
    void _syousai_miru();

    Setup setup_;
    stage::Container& sheet_ = setup_.sheet;
    stage::Clip& syousai_neko_ = sheet_.child<stage::Clip>("syousai_neko");                ///< The large picture.
    stage::TextField& kobetu_name_ = sheet_.child<stage::TextField>("kobetu_name");        ///< This one's name...
    stage::TextField& kobetu_seikaku_ = sheet_.child<stage::TextField>("kobetu_seikaku");  ///< ...personality...
    stage::TextField& kobetu_zikan_ = sheet_.child<stage::TextField>("kobetu_zikan");      ///< ...and befriending date.
    stage::TextField& neko_natsuki_ = sheet_.child<stage::TextField>("neko_natsuki");
    TextReplace profRep_{sheet_.child<stage::TextField>("prof")};
    stage::Container& icons_ = sheet_.child<stage::Container>("icons");
    stage::Clip& syasin_no_ = sheet_.child<stage::Clip>("syasin_no");  ///< Whether there is a registered photo.
    PhotoView photo_{sheet_.child<stage::Container>("photo_holder")};

    int cat_ = 0;
    gohanwPop* gohan_ = nullptr;
    syashinPop* syashin_ = nullptr;
    stage::Handle on_renamed_;
    stage::Handle on_photos_left_;
};

}  // namespace mewcrest
