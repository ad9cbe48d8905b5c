#include "game/panels/hirobain_pop.h"

namespace mewcrest {

hirobainPop::hirobainPop(Question question, std::function<void()> on_yes, std::function<void()> on_no)
    : Popup("hirobainPop", frames, {133.9, -61.55}) {
    name = "hirobain_pop";
    midasi_.stop_at(static_cast<int>(question));
    on_frame(frames.open, [this] { ad_.start(); });
    on_answer(yes_, [this, on_yes = std::move(on_yes)] {
        sound("modoru");
        ad_.stop();
        on_yes();
    });
    on_answer(no_, [this, on_no = std::move(on_no)] {
        sound("popOff");
        close();
        ad_.stop();
        on_no();
    });
}

void hirobainPop::ask() {
    const bool with_ad = ad_.decide();
    midasi_.y = with_ad ? headline_y_with_ad_ : 84.5;
    yes_.y = no_.y = with_ad ? 404.3 : 378.3;
    ad_backing_.visible = with_ad;
    card_.stop_at(with_ad ? 1 : 2);
    sound("popOn");
    open();
}

}  // namespace mewcrest
