#pragma once

#include <array>

#include "game/naming/kana.h"
#include "game/uses_main.h"
#include "stage/text_field.h"

namespace mewcrest {

/// One row of the keyboard's keys.
class OneLine : public GameClip {
public:
    /// `down` is where the keyboard was last pressed. `type` gets each key that is tapped.
    OneLine(int row, const stage::Point& down, const std::function<void(const kana::Letter&)>& type);

    void show_keys(kana::Script script);

private:
    /// False for the end of a drag, during which the key has stayed under the finger.
    bool is_tap(stage::Point down, stage::Point up) const;

    int row_;
    kana::Script script_ = kana::Script::hiragana;
    std::array<stage::TextField*, kana::columns> labels_{};
};

}  // namespace mewcrest
