#pragma once

#include <optional>

#include "game/my_scroll.h"
#include "stage/text_field.h"

namespace mewcrest {

/// The help: a list of questions (situmon), and a panel over it that answers one. It has no opening animation.
class situmonPop : public GameClip {
public:
    static constexpr int situmon_num = help_questions;

    explicit situmonPop(std::function<void()> on_close);

    void open();
    /// One frame of the list's scrolling.
    void play_loop();

private:
    void scroll_init();
    /// Shows the answer (naiyou) to question `no`.
    void naiyou_miru(int no);
    void set_answer_shown(bool shown);

    stage::Node& back_btn_ = child("back_btn");
    stage::Container& answer_ = child<stage::Container>("situmon_ue");
    std::optional<MyScroll> myScroll_;
};

/// One question's row (waku) in the help.
class qawaku : public GameClip {
public:
    explicit qawaku(int no);

    stage::Node& next_btn = child("next_btn");
};

}  // namespace mewcrest
