/*
 * Collects tapped keys in name_ and hands its spelling to finish_ once the dialog is confirmed. A
 * naming starts with _reset, which turns typing_ on; arakazime has to come after it, as the reset
 * clears the name. _decide opens the dialog, and _ok turns typing_ off before it reports. The last
 * press is kept in down_, with which the keys and some buttons compare the click.
 */
#include "game/naming/input_pop.h"

namespace mewcrest {
namespace {

constexpr double list_top_margin = 10;
constexpr double pressed_scale = 0.95;
constexpr stage::Point dialog_position{0, -126.75};
constexpr double parked_x = 3000;

/// The frames of the toggle, which offers the script that is not showing.
constexpr int offers_hiragana = 1;
constexpr int offers_katakana = 2;

}  // namespace

Input_Pop::Input_Pop(stage::Clip& clip, std::function<void(const std::string&)> finish)
    : clip_(clip), finish_(std::move(finish)) {
    hide_dialog();
    scroll_.run();
    set_script(script_);
    listening_.push_back(clip.pressed.connect([this](const stage::PointerEvent& press) { down_ = press.position; }));

    on_click(clip.child("fullup_btn"), [this] { toggle_mark(kana::Mark::voiced); });
    on_click(clip.child("halfup_btn"), [this] { toggle_mark(kana::Mark::semi_voiced); });
    on_click(clip.child("delete_btn"), [this] { _delete(); });
    on_click(kana_btn_, [this] { _modeChange(); });
    on_near_click(clip.child("decide_btn"), [this] { _decide(); });
    shrink_while_pressed(clip.child("decide_btn"));
    on_near_click(dialog_.child("ok_btn"), [this] { _ok(); });
    on_near_click(dialog_.child("no_btn"), [this] { _cancel(); });
}

void Input_Pop::_reset(int cat) {
    typing_ = true;
    name_.clear();
    show_name();
    hide_dialog();
    picture_.show(main.bitmapDataMaster.getNekoBitMapData(cat));
    set_script(kana::Script::hiragana);
}

void Input_Pop::arakazime(int cat) {
    const std::string& present = pro.neko[cat].name;
    // A name of more than five letters is kept whole, but no key adds to it until enough have been
    // deleted.
    name_ = kana::letters_of(present.empty() ? pro.tables.nekoMaster[cat].name : present);
    show_name();
}

std::vector<OneLine*> Input_Pop::lay_out_rows() {
    std::vector<OneLine*> lines;
    for (int row = 0; row < kana::rows; ++row) {
        auto& line = rows_.emplace<OneLine>(row, down_, [this](const kana::Letter& key) { _outPutString(key); });
        // A row's origin is its middle: at a height of 60 the first row sits at 40 and the next at
        // 100.
        line.y = (row + 0.5) * line.height() + list_top_margin;
        lines.push_back(&line);
    }
    // The mask must be set here, because scroll_ is the next member to be built and measures the
    // rows and the mask at once.
    rows_.set_mask(&clip_.child("maskmc"));
    return lines;
}

void Input_Pop::on_near_click(stage::Node& button, std::function<void()> action) {
    main.myClickManager.addEventListener(button, [this, &button, action = std::move(action)](const TouchEvent& click) {
        // Far means off by more than the button's width and also by more than its height. For a
        // button of 100 by 40, a press 150 to the side at the same height still counts.
        const bool far = std::trunc(std::abs(click.position.x - down_.x)) > button.width() &&
                         std::trunc(std::abs(click.position.y - down_.y)) > button.height();
        if (!far) action();
    });
}

void Input_Pop::shrink_while_pressed(stage::Node& button) {
    const auto resize = [&button](double scale) {
        return [&button, scale](const stage::PointerEvent&) { button.scale_x = button.scale_y = scale; };
    };
    listening_.push_back(button.pressed.connect(resize(pressed_scale)));
    listening_.push_back(button.released.connect(resize(1)));
    // A finger can slide off before it lifts, and the button must regain its size then too.
    listening_.push_back(button.rolled_out.connect(resize(1)));
}

void Input_Pop::_outPutString(const kana::Letter& letter) {
    if (!typing_ || name_.size() >= kana::longest_name) return refuse();
    name_.push_back(letter);
    show_name();
    sound("popOn");
}

void Input_Pop::toggle_mark(kana::Mark mark) {
    sound("popOn");
    if (name_.empty()) return;
    name_.back() = kana::toggled(name_.back(), mark);
    show_name();
}

void Input_Pop::_delete() {
    if (!name_.empty()) name_.pop_back();
    show_name();
    sound("popOff");
}

void Input_Pop::_modeChange() {
    sound("popOn");
    set_script(script_ == kana::Script::hiragana ? kana::Script::katakana : kana::Script::hiragana);
}

void Input_Pop::_decide() {
    if (!typing_ || name_.empty()) return;
    dialog_.move_to(dialog_position);
    dialog_.visible = true;
    dialog_.raise();
    dialog_.play_from(1);
    dialog_.child<stage::TextField>("name_txt").set_text(kana::spell(name_));
    sound("popOn");
}

void Input_Pop::_ok() {
    // The exchange makes a second click do nothing, so finish_ runs at most once for each reset.
    if (!std::exchange(typing_, false)) return;
    hide_dialog();
    finish_(kana::spell(name_));
    sound("click");
}

void Input_Pop::_cancel() {
    hide_dialog();
    sound("popOff");
}

void Input_Pop::set_script(kana::Script script) {
    script_ = script;
    // Only the keys change. Letters already typed keep their own script, so a name can mix the
    // two.
    for (OneLine* line : lines_) line->show_keys(script);
    kana_btn_.stop_at(script == kana::Script::hiragana ? offers_katakana : offers_hiragana);
}

void Input_Pop::show_name() {
    // The spaces are for display alone: _ok spells the name without them.
    name_txt_.set_text(kana::spell(name_, " "));
}

void Input_Pop::hide_dialog() {
    dialog_.visible = false;
    dialog_.x = parked_x;
}

}  // namespace mewcrest
