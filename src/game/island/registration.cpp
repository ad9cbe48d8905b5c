#include "game/island/registration.h"

#include "game/island/cat_card_pop.h"
#include "game/naming/name_pop.h"

namespace mewcrest {
namespace {

constexpr int discovered_frame = 89;
/// From the cat to the mark over its head.
constexpr stage::Point mark_offset{-15, -60};
constexpr stage::Point discovery_at{-100, -100};
/// The middle of the discovery's card, beside a cat on the left, and how far it reaches below that.
constexpr double card_x = 496;
constexpr double card_reach = 114;
/// How far the food's prompt reaches above the dish.
constexpr double prompt_rise = 118;

}  // namespace

/// The registration popup: the new cat's page in the notebook, which gets its stamp once it stands open.
class tourokuPop : public CatCardPop {
public:
    static constexpr PopupFrames frames{.open = 9, .close = 10, .hidden = 18};

    /// The name button hides it at once, and calls `on_name`.
    explicit tourokuPop(std::function<void()> on_name)
        : CatCardPop("tourokuPop", frames, "touroku", "を手帳に登録したよ！", 200.7) {
        on_frame(frames.open, [this] { stamp_.play_from(1); });
        on_answer(body_.child("coll_name"), [this, on_name = std::move(on_name)] {
            sound("click");
            ad_.stop();
            dismiss();
            on_name();
        });
    }

    void show(int cat) {
        neko_name_.set_text("名前：" + pro.neko[cat].name);
        neko_seikaku_.set_text("性格：" + pro.neko[cat].seikaku);
        stamp_.stop_at(1);
        present(cat);
    }

private:
    stage::TextField& neko_seikaku_ = matome_.child<stage::TextField>("neko_seikaku");
    stage::Clip& stamp_ = matome_.child<stage::Clip>("touroku");
};

/// The confirmation: the cat with the name it has been given (tuketa).
class kakunin : public Popup {
public:
    /// It has no closing frames.
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 13};

    explicit kakunin(std::function<void()> on_close) : Popup("kakunin", frames, {319.6, 433.4}) {
        name = "kakunin_pop";
        ad_.layout.frames(child<stage::Clip>("card"), 1, 2)
            .height(matome_, AdLayout::as_drawn, -79.75)
            .height(back_btn_, 143.2, 108.2)
            .shown_with_ad(child("name_koukokuura"));
        on_click(back_btn_, [this, on_close = std::move(on_close)] {
            sound("popOff");
            dismiss();
            ad_.stop();
            on_close();
        });
    }

    void show(int cat) {
        ad_.decide();
        tuketa_name_.set_text(pro.neko[cat].name);
        picture_.show(main.bitmapDataMaster.getNekoBitMapData(cat));
        open();
    }
    void _start_adFeed() { ad_.start(); }

private:
    stage::Clip& matome_ = child<stage::Clip>("name_matome");
    stage::TextField& tuketa_name_ = matome_.child<stage::TextField>("tuketa_name");
    stage::Node& back_btn_ = child("back_btn");
    PictureSlot picture_{matome_.child("dummy")};
    PopupAd ad_{main.ad_feed4, child("ad1")};
};

Registration::Registration(GameScene& scene, std::function<name_pop&()> input_pop)
    : scene_(scene), input_pop_(std::move(input_pop)) {}

void Registration::new_dasu_matome(int cat, stage::Point cat_at) {
    cat_ = cat;
    stage::Clip& discovery = scene_.add_overlay("newNekomituke", "neko_hakken", discovery_at);
    place_card(discovery.child("card"), cat_at);
    stage::Clip& mark =
        scene_.add_overlay("hakken_mark", "new_mark", {cat_at.x + mark_offset.x, cat_at.y + mark_offset.y});
    discovery.on_frame(discovered_frame, [this, &discovery, &mark] {
        discovery.remove();
        mark.remove();
        if (!scene_.running()) return;
        albumTouroku();
        album_touroku();
    });
    sound("nekonatuita");
}

void Registration::place_card(stage::Node& card, stage::Point cat_at) const {
    // Beside the cat, on the other half of the stage, and level with it: that keeps the card clear of the camera
    // button and the bubbles above it however tall the display, but never so low that it reaches the food's prompt.
    const double lowest = scene_.child("esa_dummy_1").to_stage().y - prompt_rise - card_reach;
    const double x = cat_at.x < Hub::stageWidth / 2.0 ? card_x : Hub::stageWidth - card_x;
    card.move_to(stage::Point{x, std::min(cat_at.y, lowest)} - discovery_at);
}

void Registration::resume(int cat) {
    cat_ = cat;
    album_touroku();
}

void Registration::albumTouroku() {
    CatRecord& record = pro.neko[cat_];
    record.deai = true;
    record.name = pro.tables.nekoMaster[cat_].name;
    record.natsuki = record.farstnatuki;
    main.so.data.tutSave2 = true;
    main.so.flush();
}

void Registration::album_touroku() {
    scene_.add_popup<tourokuPop>([this] { _coll_name(); }).show(cat_);
    registered.emit();
}

void Registration::_coll_name() {
    name_pop& keyboard = input_pop_();
    on_named_ = keyboard.named.connect([this](int) { kakunin_tukuru(); });
    keyboard.ask(cat_, name_pop::Use::registration);
}

void Registration::kakunin_tukuru() {
    kakunin& confirmation = scene_.add_popup<kakunin>([this] { finished.emit(); });
    confirmation.show(cat_);
    name_pop& keyboard = input_pop_();
    keyboard.raise();
    // An ad lies over everything, so it waits until the keyboard has gone.
    on_keyboard_gone_ = keyboard.vanished.connect([this, &confirmation] {
        confirmation._start_adFeed();
        on_keyboard_gone_.reset();
    });
}

}  // namespace mewcrest
