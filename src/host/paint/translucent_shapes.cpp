#include "host/paint/translucent_shapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace host {
namespace {

/// What the renderer draws of a stroke beyond the shape's outline is at most its width, times half the default
/// mitre limit of 4.
constexpr double mitre_reach = 2;

/// The box around points, in the shape's own units.
struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;

    void add(double x, double y, double reach = 0) {
        left = std::min(left, x - reach);
        top = std::min(top, y - reach);
        right = std::max(right, x + reach);
        bottom = std::max(bottom, y + reach);
    }
    bool valid() const { return left <= right && top <= bottom && std::isfinite(right - left + bottom - top); }
};

/// A whole attribute as a plain number, without a unit.
std::optional<double> number(const pugi::xml_node& node, const char* name, double missing = 0) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return missing;
    const std::string_view text = attribute.value();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Reads the numbers of path data one at a time. Arc flags may stand without separators.
class PathReader {
public:
    explicit PathReader(std::string_view d) : d_(d) {}

    /// The next command letter, or 0 when a number follows: the last command repeats.
    std::optional<char> command() {
        skip();
        if (at_ == d_.size()) return std::nullopt;
        const char c = d_[at_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++at_;
            return c;
        }
        return '\0';
    }
    double next() {
        skip();
        double value = 0;
        const auto [end, error] = std::from_chars(d_.data() + at_, d_.data() + d_.size(), value);
        if (error != std::errc{}) throw std::invalid_argument("path data");
        at_ = static_cast<std::size_t>(end - d_.data());
        return value;
    }
    double flag() {
        skip();
        if (at_ == d_.size() || (d_[at_] != '0' && d_[at_] != '1')) throw std::invalid_argument("arc flag");
        return d_[at_++] - '0';
    }

private:
    void skip() {
        while (at_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[at_])) || d_[at_] == ',')) ++at_;
    }

    std::string_view d_;
    std::size_t at_ = 0;
};

/// Walks a path's commands and notes every point that the path passes through or bends towards. The curves keep
/// inside the hull of these, and an arc keeps within its diameter of its ends.
class PathWalk {
public:
    using Point = platform::Point;

    explicit PathWalk(std::string_view d) : reader_(d) {}

    /// Nothing for a path that can't be read.
    std::optional<Extent> extent() {
        try {
            for (auto command = reader_.command(); command; command = reader_.command()) {
                // Numbers after a close, or before any command, repeat nothing.
                if (*command == '\0' && (last_ == 0 || upper(last_) == 'Z')) return std::nullopt;
                if (!step(*command == '\0' ? last_ : *command)) return std::nullopt;
            }
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
        return extent_;
    }

private:
    static char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
    static Point mirrored(Point control, Point about) { return about + (about - control); }

    Point point(Point base) {
        const double x = reader_.next();
        return base + Point{x, reader_.next()};
    }
    void add(Point p, double reach = 0) { extent_.add(p.x, p.y, reach); }

    /// One command with its numbers. False for a command that isn't known.
    bool step(char c) {
        const bool relative = std::islower(static_cast<unsigned char>(c)) != 0;
        const Point base = relative ? at_ : Point{};
        bool curve = false;
        switch (upper(c)) {
            case 'M':
                at_ = start_ = point(base);
                // More pairs after a move are lines.
                c = relative ? 'l' : 'L';
                break;
            case 'L': at_ = point(base); break;
            case 'H': at_.x = base.x + reader_.next(); break;
            case 'V': at_.y = base.y + reader_.next(); break;
            case 'T':
                smooth_quadratic(base);
                curve = true;
                break;
            case 'C':
            case 'S':
            case 'Q':
                curve_to(upper(c), base);
                curve = true;
                break;
            case 'A': arc(base); break;
            case 'Z': at_ = start_; break;
            default: return false;
        }
        if (!curve) control_ = at_;
        add(at_);
        last_ = c;
        return true;
    }

    void smooth_quadratic(Point base) {
        control_ = upper(last_) == 'Q' || upper(last_) == 'T' ? mirrored(control_, at_) : at_;
        add(control_);
        at_ = point(base);
    }

    void curve_to(char kind, Point base) {
        if (kind == 'S') add(upper(last_) == 'C' || upper(last_) == 'S' ? mirrored(control_, at_) : at_);
        if (kind == 'C') add(point(base));
        control_ = point(base);
        add(control_);
        at_ = point(base);
    }

    void arc(Point base) {
        const double rx = std::abs(reader_.next());
        const double ry = std::abs(reader_.next());
        reader_.next();
        reader_.flag();
        reader_.flag();
        const Point from = at_;
        at_ = point(base);
        const double reach = std::max(2 * std::max(rx, ry), std::hypot(at_.x - from.x, at_.y - from.y));
        add(from, reach);
        add(at_, reach);
    }

    PathReader reader_;
    Extent extent_;
    Point at_;
    Point start_;
    /// The last control point, for the smooth curves that mirror it.
    Point control_;
    char last_ = 0;
};

std::optional<Extent> path_extent(std::string_view d) {
    return PathWalk(d).extent();
}

/// Where the shape's geometry lies, before any stroke. Nothing for a kind of shape that isn't known here.
std::optional<Extent> outline(const pugi::xml_node& shape) {
    const std::string_view kind = shape.name();
    Extent extent;
    if (kind == "path") return path_extent(shape.attribute("d").value());
    if (kind == "ellipse" || kind == "circle") {
        const auto cx = number(shape, "cx");
        const auto cy = number(shape, "cy");
        const auto rx = number(shape, kind == "circle" ? "r" : "rx");
        const auto ry = number(shape, kind == "circle" ? "r" : "ry");
        if (!cx || !cy || !rx || !ry) return std::nullopt;
        extent.add(*cx - *rx, *cy - *ry);
        extent.add(*cx + *rx, *cy + *ry);
        return extent;
    }
    if (kind == "rect") {
        const auto x = number(shape, "x");
        const auto y = number(shape, "y");
        const auto width = number(shape, "width");
        const auto height = number(shape, "height");
        if (!x || !y || !width || !height) return std::nullopt;
        extent.add(*x, *y);
        extent.add(*x + *width, *y + *height);
        return extent;
    }
    return std::nullopt;
}

/// A leaf shape whose own opacity makes the renderer paint it apart, and which nothing else paints apart already.
bool translucent_alone(const pugi::xml_node& shape) {
    const auto opacity = number(shape, "opacity", 1);
    const bool plain = !shape.first_child() && !shape.attribute("style") && !shape.attribute("clip-path") &&
                       !shape.attribute("mask") && !shape.attribute("filter") && !shape.attribute("marker-start") &&
                       !shape.attribute("marker-mid") && !shape.attribute("marker-end");
    return opacity && *opacity < 1 && plain;
}

/// The widest strokes that the document sets.
struct Strokes {
    /// In attributes, or 1, the default.
    double attributes = 1;
    /// In style sheets, which win over a shape's own attributes.
    double rules = 0;
    /// A style sheet names strokes at all.
    bool styled = false;
};

/// Nothing when a width is not a plain number, or when the mitres may reach further than the default.
std::optional<Strokes> strokes_of(const pugi::xml_node& root) {
    static const std::regex setting(R"(stroke-width\s*[:=]\s*["']?\s*([^;"'}\s]*))");
    Strokes strokes;
    bool sound = true;
    const auto read = [&](const std::string& text, double& widest) {
        if (text.find("miterlimit") != std::string::npos) sound = false;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), setting); it != std::sregex_iterator(); ++it) {
            const std::string value = (*it)[1];
            double width = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
            if (error != std::errc{} || end != value.data() + value.size()) sound = false;
            widest = std::max(widest, width);
        }
    };
    for (const pugi::xpath_node& found : root.select_nodes("descendant-or-self::*")) {
        const pugi::xml_node node = found.node();
        for (const pugi::xml_attribute attribute : node.attributes()) {
            read(std::string(attribute.name()) + "=\"" + attribute.value() + "\"", strokes.attributes);
        }
        if (std::string_view(node.name()) == "style") {
            const std::string rules = node.text().get();
            read(rules, strokes.rules);
            strokes.styled = strokes.styled || rules.find("stroke") != std::string::npos;
        }
    }
    return sound ? std::optional(strokes) : std::nullopt;
}

/// How far the shape's stroke may reach beyond its outline.
double stroke_reach(const pugi::xml_node& shape, const Strokes& strokes) {
    if (!strokes.styled && std::string_view(shape.attribute("stroke").value()) == "none") return 0;
    const std::optional<double> own = shape.attribute("stroke-width") ? number(shape, "stroke-width") : std::nullopt;
    return mitre_reach * (own ? std::max(*own, strokes.rules) : std::max(strokes.attributes, strokes.rules));
}

}  // namespace

int clip_translucent_shapes(pugi::xml_node root, pugi::xml_node defs) {
    const pugi::xpath_node_set shapes = root.select_nodes(".//*[@opacity]");
    if (shapes.empty()) return 0;
    const std::optional<Strokes> strokes = strokes_of(root);
    if (!strokes) return 0;

    int clipped = 0;
    for (const pugi::xpath_node& found : shapes) {
        pugi::xml_node shape = found.node();
        if (!translucent_alone(shape)) continue;
        const std::optional<Extent> geometry = outline(shape);
        if (!geometry || !geometry->valid()) continue;

        const double reach = stroke_reach(shape, *strokes) + translucent_rim;
        const std::string id = "translucent-clip-" + std::to_string(++clipped);
        pugi::xml_node rect = defs.append_child("clipPath");
        rect.append_attribute("id") = id.c_str();
        rect.append_attribute("clipPathUnits") = "userSpaceOnUse";
        rect = rect.append_child("rect");
        rect.append_attribute("x") = geometry->left - reach;
        rect.append_attribute("y") = geometry->top - reach;
        rect.append_attribute("width") = geometry->right - geometry->left + 2 * reach;
        rect.append_attribute("height") = geometry->bottom - geometry->top + 2 * reach;
        shape.append_attribute("clip-path") = ("url(#" + id + ")").c_str();
    }
    return clipped;
}

}  // namespace host
