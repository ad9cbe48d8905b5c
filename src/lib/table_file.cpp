/*
 * Loads one text table, evens out its line ends and hands it out as lines, rows or converted
 * numbers. The constructor reads the file once; the readers parse the kept text again at each call
 * and return fresh lists. The typed readers go through `lines` or `rows`, so the shape is checked
 * before a cell is converted, and `whole` builds on `real`. Complaints end in `fail`, which throws
 * with the table's path in front.
 */
#include "lib/table_file.h"

#include <cmath>
#include <type_traits>

#include "common/my_util.h"

namespace mewcrest {
namespace {

// A '\n' right after a '\r' is dropped and a lone one is replaced, so "a\r\nb" and "a\nb" both
// become "a\rb".
std::string with_carriage_returns(const std::string& file) {
    std::string text;
    char previous = 0;
    for (const char letter : file) {
        if (letter != '\n') {
            text += letter;
        } else if (previous != '\r') {
            text += '\r';
        }
        // Remembers the input letter, not what was written: "\n\n" therefore stays two line ends
        // and keeps its empty line.
        previous = letter;
    }
    return text;
}

template <typename T, typename Convert>
auto each(const OneBased<T>& list, Convert convert) {
    OneBased<std::invoke_result_t<Convert, const T&>> converted;
    for (const T& entry : list) converted.push_back(convert(entry));
    return converted;
}

template <typename Convert>
auto each_cell(const Grid<std::string>& rows, Convert convert) {
    return each(rows, [&](const OneBased<std::string>& row) { return each(row, convert); });
}

// {3, 3} reads "3", {1, the default max} reads "1 or more" and {0, 100} reads "0 to 100".
std::string describe(Range range) {
    std::string min = std::to_string(range.min);
    if (range.max == range.min) return min;
    return range.max == Range{}.max ? min + " or more" : min + " to " + std::to_string(range.max);
}

}  // namespace

// The read uses `path_`, so `path_` has to stay declared before `text_` in the class.
TableFile::TableFile(const platform::Assets& assets, const std::string& name)
    : path_("tables/" + name + ".txt"), text_(MyUtil::trim(with_carriage_returns(assets.read(path_)))) {}

OneBased<std::string> TableFile::lines(Range count) const {
    OneBased<std::string> lines = MyUtil::textFieldToArray(text_);
    check_count(lines.count(), count, "lines");
    return lines;
}

Grid<std::string> TableFile::rows(Range count, Range cells) const {
    Grid<std::string> rows = MyUtil::textFieldToArrayArray(text_);
    check_count(rows.count(), count, "rows");
    for (int row = 1; row <= rows.count(); ++row) {
        check_count(rows[row].count(), cells, "cells in row " + std::to_string(row));
    }
    return rows;
}

OneBased<int> TableFile::whole_lines(Range count, Range values) const {
    return each(lines(count), [&](const std::string& line) { return whole(line, values); });
}

OneBased<double> TableFile::real_lines(Range count) const {
    return each(lines(count), [&](const std::string& line) { return real(line); });
}

Grid<int> TableFile::whole_rows(Range count, Range cells, Range values) const {
    return each_cell(rows(count, cells), [&](const std::string& cell) { return whole(cell, values); });
}

Grid<double> TableFile::real_rows(Range count, Range cells) const {
    return each_cell(rows(count, cells), [&](const std::string& cell) { return real(cell); });
}

OneBased<platform::Point> TableFile::points(int count) const {
    return each(real_rows(Range::exactly(count), Range::exactly(2)), [](const OneBased<double>& row) {
        return platform::Point{row[1], row[2]};
    });
}

// The range is checked on the double, because casting one that doesn't fit an int is undefined.
// NaN fails the first test, since it equals nothing, and infinity fails the second.
int TableFile::whole(const std::string& cell, Range values) const {
    const double number = real(cell);
    if (number != std::trunc(number) || !values.holds(number)) {
        fail('"' + cell + "\" should be a whole number, " + describe(values));
    }
    return static_cast<int>(number);
}

double TableFile::real(const std::string& cell) const {
    const auto number = MyUtil::to_number(cell);
    // `fail` doesn't return, so the dereference below is reached only with a number.
    if (!number) fail('"' + cell + "\" is not a number");
    return *number;
}

void TableFile::fail(const std::string& complaint) const {
    throw platform::AssetError(path_ + ": " + complaint);
}

void TableFile::check_count(int count, Range expected, const std::string& what) const {
    if (!expected.holds(count)) fail(std::to_string(count) + " " + what + " instead of " + describe(expected));
}

}  // namespace mewcrest
