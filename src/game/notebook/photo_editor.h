#pragma once

#include "game/panels/popup.h"
#include "game/photo/photo_view.h"

namespace mewcrest {

/// A question or a notice about a photo, which it shows.
class PhotoDialog : public Popup {
public:
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 19};

    explicit PhotoDialog(const std::string& symbol);

    PhotoView photo{child<stage::Container>("_main.photo_holder")};

    void show(int cat, int serial);
    /// Registers a button that closes the dialog and then acts.
    void on_choice(const std::string& button, std::function<void()> action);
};

/// The photo page's edit panel, which registers, deletes or shares the chosen photo.
class PhotoEditor : private UsesMain {
public:
    /// The rows of `basyoArr` after the page's own five.
    static constexpr int panel_row = 6;
    static constexpr int register_row = 7;

    /// `page` holds the panel, and gets the two dialogs.
    explicit PhotoEditor(stage::Container& page);

    /// The photo was registered, or its registration taken back.
    stage::Signal<> registered;
    stage::Signal<> deleted;

    void open(int cat, int serial);
    /// Hides the panel and its dialogs at once.
    void put_away();

private:
    bool is_registered() const { return pro.neko[cat_].syasin.registered() == serial_; }
    void show_registration();
    void hide_panel();
    /// The panel's buttons: back (modoru), register (touroku), share and delete, and the answer that deletes.
    void _hensyu_modoru();
    void _syashin_touroku();
    void _syashin_twitter();
    void _syashin_deleat();
    void _syashin_yes();

    stage::Container& hensyu_;                                                    ///< The edit panel.
    stage::Clip& touroku_btn_ = hensyu_.child<stage::Clip>("touroku_btn");        ///< Register.
    stage::Clip& touroku_suisin_ = hensyu_.child<stage::Clip>("touroku_suisin");  ///< The hint to register.
    PhotoView photo_{hensyu_.child<stage::Container>("photo_holder")};
    PhotoDialog& kesu_pop_;     ///< Asks before deleting.
    PhotoDialog& touroku_pop_;  ///< Says that the photo is registered.
    GetPhoto getP_;
    int cat_ = 0;
    int serial_ = 0;
};

}  // namespace mewcrest
