/*
 * Draws an outline by keeping eight copies of one text field, one for each direction. The copies
 * start exactly on the field, so _set has to spread them before an outline shows, and _wirte then
 * keeps all nine texts equal.
 */
#include "common/border_text.h"

#include <array>
#include <stdexcept>

namespace mewcrest {
namespace {

constexpr std::array<stage::Point, 8> directions{
    {{0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}}};

}  // namespace

// txt_ is initialised before this body adds the copies, so the backward search finds the symbol's
// own field and not a copy.
BorderText::BorderText(stage::Stage& stage, stage::SymbolPtr symbol) : Clip(stage, std::move(symbol)) {
    while (copies_.size() < directions.size()) {
        auto& copy = emplace<stage::TextField>(stage, txt_.style());
        copy.set_text(txt_.text());
        copy.move_to(txt_.position());
        copies_.push_back(&copy);
    }
}

void BorderText::_set(double borderWidth, platform::Color borderColor) {
    txt_.raise();
    for (std::size_t index = 0; index < directions.size(); ++index) {
        const auto [dx, dy] = directions[index];
        copies_[index]->set_color(borderColor);
        // With a width of 3, the copy for {-1, -1} goes to x - 3, y - 3.
        copies_[index]->move_to({txt_.x + dx * borderWidth, txt_.y + dy * borderWidth});
    }
}

void BorderText::_wirte(std::string_view value) {
    if (value == txt_.text()) return;
    txt_.set_text(value);
    for (stage::TextField* copy : copies_) copy->set_text(value);
}

stage::TextField& BorderText::last_text_field() const {
    const auto& nodes = children();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (auto* field = dynamic_cast<stage::TextField*>(node->get())) return *field;
    }
    throw std::logic_error("★ERROR:BorderText ダイナミックテキストをひとつ配置してください");
}

}  // namespace mewcrest
