/*
 * Carries a finished meal through to the cat's departure. A cat with hazimete set drops a gift and
 * runs; any other gets the result popup, then either befriending or its mood directly, and is sent
 * off a few seconds after the mood. Signal handlers and button callbacks leave the mood to step by
 * raising mood_due_. serving_ is stored first because the later stages read it.
 */
#include "game/island/meal.h"

#include "game/island/gohan_tabeta.h"
#include "game/island/island_neko.h"
#include "game/island/neko_hidariue.h"
#include "game/island/shimanai_scene.h"

namespace mewcrest {
namespace {

constexpr Frames gift_time = 25;
constexpr double mood_seconds = 4;
/// From this percentage of its limit on, a cat runs off happily instead of slinking away.
constexpr int trusting_percent = 50;
constexpr int tutorial_bonus = 1;
/// Where the sitting action has the cat doze.
constexpr int dozing_frame = 37;

enum class Mood { wary, unmoved, curious, calm };

// Rows are picked by the value of Mood, so they must keep the order of its enumerators.
constexpr std::array<std::array<std::string_view, 3>, 4> mood_lines{{
    {"警戒しているようだ･･･", "怖がっている･･･", "怯えているようだ･･･"},
    {"もの足りないようだ･･･", "何か気になるようだ", "ボ～ッとしている"},
    {"こっちをみている･･･", "顔を覚えてくれたようだ", "こちらが気になるようだ"},
    {"まどろんでいる", "ねむたそうだ･･･", "落ち着いている"},
}};

// The upper bounds are inclusive: 10 is wary, 50 unmoved, 90 curious and 91 calm.
Mood mood_at(int percent) {
    if (percent <= 10) return Mood::wary;
    if (percent <= 50) return Mood::unmoved;
    return percent <= 90 ? Mood::curious : Mood::calm;
}

}  // namespace

// The gift's check compares phases with >=, so it relies on leaving and gone being the last
// enumerators of Phase.
Meal::Meal(ShimanaiScene& scene, IslandNeko& cat, nekoHidariue& status, std::function<void(Action)> send_off)
    : scene_(scene),
      cat_(cat),
      status_(status),
      send_off_(std::move(send_off)),
      befriending_(scene),
      gift_(scene, [&cat] { return cat.imano_fase() >= IslandNeko::Phase::leaving; }) {
    handles_.push_back(befriending_.opened.connect([this] { scene_.camera.pause_ad(); }));
    handles_.push_back(befriending_.closed.connect([this] { scene_.camera.resume_ad(); }));
    handles_.push_back(befriending_.finished.connect([this] { mood_due_ = true; }));
}

void Meal::finish(const Serving& serving) {
    serving_ = serving;
    scene_.dish.end_meal(!serving.kirai);
    if (cat_.record().hazimete) return leave_gift();
    // Feeding comes before the popup, which reads the fondness from the record.
    natuiteru_ = feed(pro, cat_.myNumber, serving, cat_.position());
    reveal(cat_.record().kiraigohan, serving.food);
    tabeta_tukuru();
}

// Does not call feed, so resuming adds nothing to the record.
void Meal::resume(const Serving& serving) {
    serving_ = serving;
    natuiteru_ = true;
    scene_.dish.end_meal(true);
    tabeta_tukuru();
}

void Meal::step() {
    if (std::exchange(mood_due_, false)) show_mood();
    // A held cat stops both countdowns, but a mood that is due has already been shown above.
    if (cat_.held()) return;
    if (by_the_gift_.step()) after_gift();
    // At exactly 50 percent the cat speaks an unmoved line and still leaves with run.
    if (in_its_mood_.step())
        send_off_(fondness_percent(cat_.record()) >= trusting_percent ? Action::run : Action::nige);
}

void Meal::leave_gift() {
    cat_.record().natsuki = cat_.record().natukilimit;
    gift_.drop(cat_.myNumber, serving_.food);
    by_the_gift_.start(gift_time);
}

void Meal::after_gift() {
    reveal(cat_.record().kiraigohan, serving_.food);
    if (reveal(cat_.record().gohan, serving_.food)) scene_.note(memoPop::Kind::food, serving_.food);
    send_off_(Action::run);
}

void Meal::tabeta_tukuru() {
    scene_.camera.pause_ad();
    scene_.camera.show_viewfinder(false);

    // The tutorial shows only the meal's own gain at first; the record's figure is shown later by
    // the top-up.
    const int fondness = pro.tutEnd ? cat_.record().natsuki : tutorial_meal_gain;
    status_.show_fondness(fondness);
    gohanTabeta& result = scene_.first_use(gohan_tabeta_, cat_.record(), [this] { tabeta_back(); });
    handles_.push_back(result.vanished.connect([this] { after_result(); }));
    result.show({.gain = serving_.gain, .bonus = pro.tutEnd ? serving_.bonus : tutorial_bonus, .fondness = fondness});
}

void Meal::tabeta_back() {
    cat_.action_clip().stop_at(1);
    scene_.camera.show_viewfinder(true);
    if (reveal(cat_.record().gohan, serving_.food)) scene_.note(memoPop::Kind::food, serving_.food);

    if (!natuiteru_) scene_.permissions.reach(IslandPermissions::Moment::result_closed);
    if (pro.tutEnd && !serving_.kirai) scene_.dish.forget_food();
}

void Meal::after_result() {
    scene_.camera.resume_ad();
    // Without befriending, the mood comes in the next step. Otherwise befriending_.finished raises
    // the same flag once it is done.
    mood_due_ = !natuiteru_;
    if (mood_due_) return;
    befriending_.natuki_fan(cat_.myNumber);
    scene_.controls.close_menus();
    scene_.camera.end_photo_mode();
}

void Meal::show_mood() {
    const Mood mood = mood_at(fondness_percent(cat_.record()));
    const auto& lines = mood_lines.at(static_cast<std::size_t>(mood));
    // The draw runs from 1 to 3 and is shifted to the indices 0 to 2.
    scene_.hukidasi_dasu(lines.at(main.random(1, lines.size()) - 1));

    if (mood == Mood::wary) cat_.cleate_action(Action::okoru);
    if (mood == Mood::curious) cat_.stand(1);
    if (mood == Mood::calm) cat_.cleate_action(Action::suwaru).play_from(dozing_frame);
    in_its_mood_.start(main.seconds(mood_seconds));
}

}  // namespace mewcrest
