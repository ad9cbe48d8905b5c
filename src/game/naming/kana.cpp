/*
 * Converts between text and key presses through two constant tables, one for each script, indexed
 * by row and column. character looks up one letter and spell joins the results; letters_of goes
 * the other way and searches the tables for the key behind each character. A letter keeps its mark
 * apart from its key, so toggled changes the mark alone.
 */
#include "game/naming/kana.h"

#include <array>
#include <optional>

namespace mewcrest::kana {
namespace {

using Forms = std::array<std::string_view, columns>;

/// A row of keys, and the forms that the marks give them, where they have any.
struct Row {
    Forms plain;
    Forms voiced = {};
    Forms semi_voiced = {};
};
using Table = std::array<Row, rows>;

constexpr Table hiragana{{
    {{"あ", "い", "う", "え", "お"}},
    {{"か", "き", "く", "け", "こ"}, {"が", "ぎ", "ぐ", "げ", "ご"}},
    {{"さ", "し", "す", "せ", "そ"}, {"ざ", "じ", "ず", "ぜ", "ぞ"}},
    {{"た", "ち", "つ", "て", "と"}, {"だ", "ぢ", "づ", "で", "ど"}},
    {{"な", "に", "ぬ", "ね", "の"}},
    {{"は", "ひ", "ふ", "へ", "ほ"}, {"ば", "び", "ぶ", "べ", "ぼ"}, {"ぱ", "ぴ", "ぷ", "ぺ", "ぽ"}},
    {{"ま", "み", "む", "め", "も"}},
    {{"や", "ゆ", "よ", "わ", "ん"}},
    {{"ら", "り", "る", "れ", "ろ"}},
    {{"ゃ", "ゅ", "ょ", "っ", "を"}},
    {{"ぁ", "ぃ", "ぅ", "ぇ", "ぉ"}},
    {{"！", "？", "ー", "・", "＊"}},
    {{"♂", "♀", "☆", "＠", "＝"}},
}};

constexpr Table katakana{{
    {{"ア", "イ", "ウ", "エ", "オ"}},
    {{"カ", "キ", "ク", "ケ", "コ"}, {"ガ", "ギ", "グ", "ゲ", "ゴ"}},
    {{"サ", "シ", "ス", "セ", "ソ"}, {"ザ", "ジ", "ズ", "ゼ", "ゾ"}},
    {{"タ", "チ", "ツ", "テ", "ト"}, {"ダ", "ヂ", "ヅ", "デ", "ド"}},
    {{"ナ", "ニ", "ヌ", "ネ", "ノ"}},
    {{"ハ", "ヒ", "フ", "ヘ", "ホ"}, {"バ", "ビ", "ブ", "ベ", "ボ"}, {"パ", "ピ", "プ", "ペ", "ポ"}},
    {{"マ", "ミ", "ム", "メ", "モ"}},
    {{"ヤ", "ユ", "ヨ", "ワ", "ン"}},
    {{"ラ", "リ", "ル", "レ", "ロ"}},
    {{"ャ", "ュ", "ョ", "ッ", "ヲ"}},
    {{"ァ", "ィ", "ゥ", "ェ", "ォ"}},
    {{"∀", "д", "ω", "Φ", "ヴ"}},
    {{"＞", "＜", "（", "ω", "）"}},
}};

/// Empty when the letter's key has no form for its mark.
std::string_view marked_form(const Letter& letter) {
    // A row or column outside the table makes at() throw std::out_of_range.
    const Row& row = (letter.script == Script::hiragana ? hiragana : katakana).at(letter.row);
    switch (letter.mark) {
        case Mark::voiced: return row.voiced.at(letter.column);
        case Mark::semi_voiced: return row.semi_voiced.at(letter.column);
        case Mark::none: break;
    }
    return row.plain.at(letter.column);
}

/// The first key that gives the character at the start of `text`.
std::optional<Letter> first_letter(std::string_view text) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (const Script script : {Script::hiragana, Script::katakana}) {
                // Mark::none is tried first, so あ is found as a plain letter and not as one with a
                // mark that doesn't show. A character on two keys, such as ω, goes to the earlier
                // row.
                for (const Mark mark : {Mark::none, Mark::voiced, Mark::semi_voiced}) {
                    const Letter letter{script, row, column, mark};
                    // character falls back to the plain form, which every key has. An empty string
                    // here would match any text.
                    if (text.starts_with(character(letter))) return letter;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view character(const Letter& letter) {
    const std::string_view form = marked_form(letter);
    // A voiced あ comes out as あ, since its row has no voiced forms.
    return form.empty() ? marked_form({letter.script, letter.row, letter.column}) : form;
}

std::string spell(const Name& name, std::string_view after_each) {
    std::string text;
    for (const Letter& letter : name) text.append(character(letter)).append(after_each);
    return text;
}

Name letters_of(std::string_view text) {
    Name name;
    while (!text.empty()) {
        // For がX, the か key with the voiced mark is found first and takes three bytes off; X is on
        // no key and takes off one.
        const std::optional<Letter> letter = first_letter(text);
        if (letter) name.push_back(*letter);
        // No character begins inside another in UTF-8, so an unknown one can be skipped a byte at a time.
        text.remove_prefix(letter ? character(*letter).size() : 1);
    }
    return name;
}

Letter toggled(Letter letter, Mark mark) {
    if (mark == Mark::semi_voiced && marked_form({letter.script, letter.row, letter.column, mark}).empty()) {
        return letter;
    }
    // A letter holds one mark at a time: semi-voiced turns ば into ぱ, and pressed again gives は.
    // The voiced mark is stored even on あ, where it doesn't show.
    letter.mark = letter.mark == mark ? Mark::none : mark;
    return letter;
}

}  // namespace mewcrest::kana
