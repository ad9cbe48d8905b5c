#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/one_based.h"
#include "platform/geometry.h"

namespace platform {
class Browser;
class Random;
}  // namespace platform

namespace stage {
class Node;
}

/// Small helpers that keep no state.
namespace mewcrest::MyUtil {

/// The pieces of the trimmed `text` between each `kugiri` (separator), up to the first empty one. The first
/// stands at `pos`, behind empty entries.
OneBased<std::string> textFieldToArray(std::string_view text, std::string_view kugiri = "\r", int pos = 1);
/// The rows of the trimmed `text`, which end in carriage returns, each split like `textFieldToArray`. An empty row
/// ends the table, and an empty cell its row. Rows start at `pos1` and cells at `pos2`.
Grid<std::string> textFieldToArrayArray(std::string_view text, std::string_view kugiri = ",", int pos1 = 1,
                                        int pos2 = 1);
/// The finite decimal number that `text` spells, with nothing but blanks round it.
std::optional<double> to_number(std::string_view text);

/// A whole number from `nMin` to `nMax`, both included.
int xGetRandom(platform::Random& random, int nMin, int nMax);

/// `text` without the spaces and line breaks at its ends.
std::string trim(std::string_view text);
/// Hankaku to zenkaku: `text` with full-width digits.
std::string Han2Zen(std::string_view text);
std::string Han2Zen(int number);

/// Shows a page in the system's browser. A failure goes unnoticed.
void webOpen(platform::Browser& browser, const std::string& url);
/// Where the object's origin is on the stage.
platform::Point getGlobalPoint(const stage::Node& obj);

}  // namespace mewcrest::MyUtil
