#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The characters that a cat's name can be spelt with, and what the keyboard's buttons do to them.
namespace mewcrest::kana {

inline constexpr int rows = 13;
inline constexpr int columns = 5;
inline constexpr std::size_t longest_name = 5;

enum class Script { hiragana, katakana };
/// Voiced turns は into ば, and semi-voiced into ぱ.
enum class Mark { none, voiced, semi_voiced };

/// One character of a name: the key it was typed with, and the mark put on it since.
struct Letter {
    Script script = Script::hiragana;
    int row = 0;
    int column = 0;
    Mark mark = Mark::none;

    bool operator==(const Letter&) const = default;
};

using Name = std::vector<Letter>;

/// A mark that its key has no form for doesn't show.
std::string_view character(const Letter& letter);
/// The characters of `name`, with `after_each` behind every one.
std::string spell(const Name& name, std::string_view after_each = "");
/// How `text` would have been typed, however long it is. What is on no key is left out.
Name letters_of(std::string_view text);

/// Puts `mark` on the letter, or takes it off if it is there. Only the は row takes the semi-voiced mark.
Letter toggled(Letter letter, Mark mark);

}  // namespace mewcrest::kana
