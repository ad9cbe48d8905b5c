#pragma once

#include "game/panels/popup.h"

namespace mewcrest {

/// A loose leaf that opens over a cat's detail page, and covers it until it is closed.
class Leaf : public Popup {
public:
    static constexpr PopupFrames frames{.open = 13, .close = 14, .hidden = 22};

    /// The player has gone back to the detail page.
    stage::Signal<> left;

protected:
    Leaf(std::string_view symbol, std::string_view body, stage::Point at)
        : Popup(symbol, frames, at), body_(child<stage::Container>(body)) {
        on_click(body_.child("back_btn"), [this] {
            if (!is_open()) return;
            sound("page");
            close();
            left.emit();
        });
    }

    stage::Container& body() const { return body_; }
    int cat() const { return cat_; }
    void open_for(int cat) {
        cat_ = cat;
        sound("page");
        open();
    }

private:
    stage::Container& body_;
    int cat_ = 0;
};

}  // namespace mewcrest
