/*
 * Splits and trims text, reads numbers, draws random ones and wraps two platform calls. The table
 * reader is built on the list reader, which trims its input first, so each row is trimmed again
 * when it is split into cells.
 */
#include "common/my_util.h"

#include <charconv>
#include <cmath>

#include "platform/browser.h"
#include "platform/random.h"
#include "stage/node.h"

namespace mewcrest::MyUtil {

OneBased<std::string> textFieldToArray(std::string_view text, std::string_view kugiri, int pos) {
    const std::string trimmed = trim(text);
    // With pos 3, two empty entries come first and the first piece gets number 3.
    auto pieces = OneBased<std::string>::filled(pos - 1);
    for (std::size_t start = 0; start < trimmed.size();) {
        // After the last separator find returns npos, which the minimum cuts to the end of the
        // text. "a,b,,c" split at commas gives a and b, then stops at the empty piece.
        const std::size_t end = std::min(trimmed.find(kugiri, start), trimmed.size());
        if (end == start) break;
        pieces.push_back(trimmed.substr(start, end - start));
        start = end + kugiri.size();
    }
    return pieces;
}

Grid<std::string> textFieldToArrayArray(std::string_view text, std::string_view kugiri, int pos1, int pos2) {
    auto rows = Grid<std::string>::filled(pos1 - 1);
    for (const std::string& row : textFieldToArray(text)) rows.push_back(textFieldToArray(row, kugiri, pos2));
    return rows;
}

std::optional<double> to_number(std::string_view text) {
    const std::string digits = trim(text);
    const char* const last = digits.data() + digits.size();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // The end check rejects "12px", and the finite check rejects "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

int xGetRandom(platform::Random& random, int nMin, int nMax) {
    // The difference is taken as a double so that a wide range can't overflow int. For 1 to 100, a
    // draw of 0.5 gives 50 + 1 = 51.
    return static_cast<int>(std::floor(random.next() * (static_cast<double>(nMax) - nMin + 1)) + nMin);
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \n\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Blank text has to leave here, as substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string Han2Zen(std::string_view text) {
    constexpr std::string_view wide_digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string wide;
    // Going byte by byte is enough, because in UTF-8 no byte of a longer character equals an ASCII
    // digit.
    for (const char letter : text) {
        if (letter >= '0' && letter <= '9') {
            wide += wide_digits[letter - '0'];
        } else {
            wide += letter;
        }
    }
    return wide;
}

std::string Han2Zen(int number) {
    return Han2Zen(std::to_string(number));
}

void webOpen(platform::Browser& browser, const std::string& url) {
    browser.open(url);
}

platform::Point getGlobalPoint(const stage::Node& obj) {
    return obj.to_stage();
}

}  // namespace mewcrest::MyUtil
