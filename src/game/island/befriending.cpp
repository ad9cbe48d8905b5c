/*
 * Plays the fanfare, and at its frame 90 puts the popup and the confetti in its place. `opened` is
 * emitted at once, `closed` on the back button, and `finished` on the popup's hidden frame.
 */
#include "game/island/befriending.h"

#include "game/island/cat_card_pop.h"

namespace mewcrest {
namespace {

constexpr stage::Point overlay_origin{-100, -100};
constexpr int fanfare_end_frame = 90;

/// The befriended popup.
class natuitaPop : public CatCardPop {
public:
    static constexpr PopupFrames frames{.open = 9, .close = 10, .hidden = 19};

    explicit natuitaPop(std::function<void()> on_close)
        : CatCardPop("natuitaPop", frames, "natuita", "が懐いてくれたよ！", 318.25) {
        // Each pair is the height with the ad, then without it.
        ad_.layout.height(back_btn_, 764.65, 688).height(caption_, 122.05, 171.5);
        on_answer(back_btn_, [this, on_close = std::move(on_close)] {
            sound("popOff");
            close();
            ad_.stop();
            on_close();
        });
    }

    void show(int cat) {
        // The card takes the name from the cat's own record, while the shared line takes it from
        // the master table.
        neko_name_.set_text(pro.neko[cat].name);
        present(cat);
    }

private:
    stage::Node& back_btn_ = body_.child("back_btn");
    stage::Node& caption_ = body_.child("natuita_setumei");
};

}  // namespace

void Befriending::natuki_fan(int cat) {
    sound("nekonatuita");
    stage::Clip& fanfare = scene_.add_overlay("natuitaFan", "natuita_fan", overlay_origin);
    fanfare.on_frame(fanfare_end_frame, [this, &fanfare, cat] {
        fanfare.remove();
        natuki_hyaku_pop(cat);
    });
}

void Befriending::natuki_hyaku_pop(int cat) {
    stage::Clip& confetti = scene_.add_overlay("natuitaEffect", "natuita_effect", overlay_origin);
    confetti.remove_at_end();
    // The confetti removes itself at its end, perhaps long before the player closes the popup, so
    // the callback shares ownership instead of keeping a bare reference.
    natuitaPop& popup = scene_.add_popup<natuitaPop>([this, confetti = confetti.shared_from_this()] {
        confetti->remove();
        closed.emit();
    });
    popup.on_frame(natuitaPop::frames.hidden, [this] { finished.emit(); });
    popup.show(cat);
    confetti.raise();
    opened.emit();
}

}  // namespace mewcrest
