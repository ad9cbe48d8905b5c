#pragma once

#include <limits>
#include <string>

#include "common/one_based.h"
#include "platform/assets.h"
#include "platform/geometry.h"

namespace mewcrest {

/// The values from `min` to `max`: of a cell, or of a number of rows or cells.
struct Range {
    int min = 0;
    int max = std::numeric_limits<int>::max();

    static constexpr Range exactly(int count) { return {count, count}; }
    static constexpr Range at_least(int count) { return {.min = count}; }
    bool holds(double value) const { return value >= min && value <= max; }
};

/// One file of `tables/`, read in the shape its reader expects. Any other shape is a `platform::AssetError` that
/// names the file.
class TableFile {
public:
    TableFile(const platform::Assets& assets, const std::string& name);

    /// The whole text, trimmed, with carriage returns for line ends.
    const std::string& text() const { return text_; }
    OneBased<std::string> lines(Range count) const;
    Grid<std::string> rows(Range count, Range cells) const;

    OneBased<int> whole_lines(Range count, Range values) const;
    OneBased<double> real_lines(Range count) const;
    Grid<int> whole_rows(Range count, Range cells, Range values) const;
    Grid<double> real_rows(Range count, Range cells) const;
    /// Rows of x and y.
    OneBased<platform::Point> points(int count) const;

    int whole(const std::string& cell, Range values) const;
    double real(const std::string& cell) const;
    [[noreturn]] void fail(const std::string& complaint) const;

private:
    void check_count(int count, Range expected, const std::string& what) const;

    std::string path_;
    std::string text_;
};

}  // namespace mewcrest
