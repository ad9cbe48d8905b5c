#pragma once

#include "game/my_scroll.h"
#include "game/naming/one_line.h"
#include "game/panels/picture_slot.h"

namespace mewcrest {

/// The kana keyboard: the cat, its name so far, a list of keys, and a dialog that asks whether the name is right.
class Input_Pop : private UsesMain {
public:
    /// `finish` gets the name once the player has confirmed it. It is never empty.
    Input_Pop(stage::Clip& clip, std::function<void(const std::string&)> finish);

    /// Starts over for a cat, in hiragana.
    void _reset(int cat);
    /// Types the cat's present name beforehand (arakazime).
    void arakazime(int cat);
    /// One frame of the list.
    void _loop() { scroll_.play_loop(); }

private:
    std::vector<OneLine*> lay_out_rows();
    /// Registers a button whose click doesn't count when the press was far from it.
    void on_near_click(stage::Node& button, std::function<void()> action);
    void shrink_while_pressed(stage::Node& button);

    void _outPutString(const kana::Letter& letter);
    void toggle_mark(kana::Mark mark);
    void _delete();
    void _modeChange();
    void _decide();
    void _ok();
    void _cancel();

    void set_script(kana::Script script);
    void show_name();
    void hide_dialog();

    stage::Clip& clip_;
    stage::TextField& name_txt_ = clip_.child<stage::TextField>("name_txt");
    stage::Clip& kana_btn_ = clip_.child<stage::Clip>("kana_btn");
    stage::Clip& dialog_ = clip_.child<stage::Clip>("_checkDialog");
    stage::Container& rows_ = clip_.child<stage::Container>("_scroll");
    PictureSlot picture_{clip_.child("dummy")};

    std::function<void(const std::string&)> finish_;
    kana::Name name_;
    kana::Script script_ = kana::Script::hiragana;
    /// From the reset until the name is confirmed.
    bool typing_ = false;
    /// The last press anywhere on the keyboard.
    stage::Point down_;

    std::vector<OneLine*> lines_ = lay_out_rows();
    MyScroll scroll_{rows_, MyScroll::BarParts::in(clip_)};
    std::vector<stage::Handle> listening_;
};

}  // namespace mewcrest
