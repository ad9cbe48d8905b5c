/*
 * Turns clicks on one row's keys into letters. Each letter takes the script that show_keys last
 * set, so the labels and the typed characters agree.
 */
#include "game/naming/one_line.h"

namespace mewcrest {

OneLine::OneLine(int row, const stage::Point& down, const std::function<void(const kana::Letter&)>& type)
    : GameClip("OneLine"), row_(row) {
    name = "line" + std::to_string(row);
    for (int column = 0; column < kana::columns; ++column) {
        auto& key = child<stage::Container>("btn" + std::to_string(column + 1));
        labels_[column] = &key.child<stage::TextField>("char_txt");
        // down is held by reference, so each click sees the latest press; it must outlive the row.
        main.myClickManager.addEventListener(key, [this, &down, type, column](const TouchEvent& click) {
            if (is_tap(down, click.position)) type({script_, row_, column});
        });
    }
    show_keys(script_);
}

void OneLine::show_keys(kana::Script script) {
    script_ = script;
    for (int column = 0; column < kana::columns; ++column) {
        labels_[column]->set_text(kana::character({script, row_, column}));
    }
}

bool OneLine::is_tap(stage::Point down, stage::Point up) const {
    // The limits are half the whole row's size, not a key's: a row of 300 by 60 allows less than
    // 150 across and 30 down.
    return std::trunc(std::abs(up.x - down.x)) < width() / 2 && std::trunc(std::abs(up.y - down.y)) < height() / 2;
}

}  // namespace mewcrest
