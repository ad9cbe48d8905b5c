#pragma once

#include "game/naming/input_pop.h"
#include "game/panels/popup.h"

namespace mewcrest {

/// The naming popup, which holds the kana keyboard. Settling on a name is the only way out of it.
class name_pop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 13, .close = 21, .hidden = 33};
    enum class Use { registration, rename };

    name_pop();

    /// A new cat has been given its name, or a known one another. The name is in the cat's record, not yet flushed,
    /// and the popup is about to close.
    stage::Signal<int> named;
    stage::Signal<int> renamed;

    /// Opens it in front, with the cat's present name already typed. It plays no sound.
    void ask(int cat, Use use);
    /// One frame of the keyboard.
    void step() { keyboard_._loop(); }

private:
    void _finish(const std::string& new_name);

    Input_Pop keyboard_{child<stage::Clip>("_main"), [this](const std::string& typed) { _finish(typed); }};
    int cat_ = 0;
    Use use_ = Use::rename;
};

}  // namespace mewcrest
