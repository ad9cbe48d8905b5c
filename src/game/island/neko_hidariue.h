#pragma once

#include "game/uses_main.h"
#include "stage/text_field.h"

namespace mewcrest {

/// Fills a `fondness_gauge`.
inline void fill_gauge(stage::Container& gauge, int fondness, int limit) {
    gauge.child("level").scale_x = std::clamp(static_cast<double>(fondness) / limit, 0.0, 1.0);
}

/// The status panel at the top left (hidariue): the visiting cat's name and fondness. It starts out of sight.
class nekoHidariue : public GameClip {
public:
    explicit nekoHidariue(const CatRecord& cat) : GameClip("nekoHidariue"), cat_(cat) {
        name = "neko_hidariue";
        move_to({-100, -100.0 - main.margin()});
        touchable = visible = false;
        on_frame(frame_count(), [this] { visible = false; });
        stop();
    }

    /// Slides in, showing the cat with this much fondness.
    void introduce(int fondness) {
        show_name();
        show_fondness(fondness);
        child<stage::TextField>("_main._limit").set_text(std::to_string(cat_.natukilimit));
        slide_in();
    }
    void show_name() { child<stage::TextField>("_main._name").set_text(cat_.name); }
    void show_fondness(int fondness) {
        child<stage::TextField>("_main._natuki").set_text(std::to_string(fondness));
        fill_gauge(child<stage::Container>("_main.gauge"), fondness, cat_.natukilimit);
    }

    void slide_in() {
        visible = true;
        play_from(1);
    }
    void slide_out() { play_from(leaving_frame); }

private:
    static constexpr int leaving_frame = 18;

    const CatRecord& cat_;
};

}  // namespace mewcrest
