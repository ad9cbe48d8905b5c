/*
 * Shows a scrolling list of questions and, over it, an answer panel for the one tapped. Each row's
 * click handler holds its number, from which `naiyou_miru` fills the one shared panel. The panel's
 * visibility is the state the rest goes by: while it is up, the list doesn't scroll and the popup
 * can't be closed.
 */
#include "game/map/situmon_pop.h"

namespace mewcrest {
namespace {

constexpr int money_question = 3;

/// A row and the answer panel show a question alike.
void show_question(const stage::Container& holder, const Tables& tables, int no) {
    holder.child<stage::TextField>("situmon").set_text(tables.situmonArr[no]);
    holder.child("koban").visible = no == money_question;
}

}  // namespace

situmonPop::situmonPop(std::function<void()> on_close) : GameClip("situmonPop") {
    name = "situmon_pop";
    move_to({320.35, 450.9});
    scroll_init();
    on_click(back_btn_, [this, on_close = std::move(on_close)] {
        if (answer_.visible) return refuse();
        // Hidden, not removed: the map opens the same popup again.
        visible = false;
        on_close();
        sound("popOff");
    });
    on_click(answer_.child("back_btn"), [this] {
        set_answer_shown(false);
        sound("popOff");
    });
}

void situmonPop::scroll_init() {
    auto& rows = child<stage::Container>("_container");
    for (int no = 1; no <= situmon_num; ++no) {
        qawaku& row = rows.emplace<qawaku>(no);
        // Rows are placed by their middle: at a height of 100, row 1 is at 50 and row 2 at 150.
        row.y = (no - 0.5) * row.height();
        main.myClickManager.addEventListener(row.next_btn, [this, no](const TouchEvent& click) {
            // A drag that ends on the button is scrolling, not a choice. `myScroll_` is filled
            // after the rows, which is early enough for a click.
            if (!myScroll_->is_tap(click)) return;
            naiyou_miru(no);
            sound("popOn");
        });
    }
    rows.set_mask(&child("_masker"));
    myScroll_.emplace(rows, MyScroll::BarParts::in(*this), MyScroll::Type::help).run();
}

void situmonPop::open() {
    sound("popOn");
    visible = true;
    raise();
}

void situmonPop::play_loop() {
    if (visible && !answer_.visible) myScroll_->play_loop();
}

void situmonPop::naiyou_miru(int no) {
    show_question(answer_, pro.tables, no);
    answer_.child<stage::Clip>("naiyou").stop_at(no);
    set_answer_shown(true);
}

void situmonPop::set_answer_shown(bool shown) {
    answer_.visible = shown;
    set_greyed(back_btn_, shown);
}

qawaku::qawaku(int no) : GameClip("qawaku") {
    stop_at(no % 2 == 0 ? 1 : 2);
    show_question(*this, pro.tables, no);
}

}  // namespace mewcrest
