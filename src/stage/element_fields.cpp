/*
 * Turns the fields of a child's definition into the drawing, box, text, frame spans and motion of
 * an element. Small readers at the top supply a default for an absent value and throw
 * std::invalid_argument for one that makes no sense, so the public readers leave most checks to
 * them. read_motion writes into the Element it is given: first the resting values, then the keys,
 * then the waves. One table of property names serves all three steps.
 */
#include "stage/element_fields.h"

#include <set>
#include <stdexcept>

#include "stage/html.h"

namespace stage {
namespace {

constexpr platform::Color ink = 0x4D3424FF;

double number_or(const Value& value, double otherwise) {
    return value ? value.number() : otherwise;
}

// Callers read the numbers by position, so a short list has to fail here. Extra numbers are kept,
// which lets a wave have an optional third one, and a minimum of 0 accepts an empty list.
std::vector<double> numbers(const Value& list, std::size_t at_least) {
    std::vector<double> all;
    for (const Value& item : list.items()) all.push_back(item.number());
    if (all.size() < at_least) throw std::invalid_argument("too few numbers in " + list.json().dump());
    return all;
}

platform::Color color_or(const Value& value, platform::Color otherwise) {
    if (!value.truthy()) return otherwise;
    if (const auto color = parse_color(value.text())) return *color;
    // A text that is no colour throws instead of falling back, so a slip doesn't pass for the
    // default.
    throw std::invalid_argument("\"" + value.text() + "\" is not a colour");
}

template <typename T>
T choose(const std::string& word, const std::map<std::string, T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw std::invalid_argument("\"" + word + "\" means nothing here");
    return found->second;
}

platform::Align read_align(const Value& value) {
    using enum platform::Align;
    // Both axes share this table, so "left" and "top" mean the same and either word works in
    // either field.
    static const std::map<std::string, platform::Align> names{{"left", start},    {"top", start}, {"center", center},
                                                              {"middle", center}, {"right", end}, {"bottom", end}};
    return value ? choose(value.text(), names) : center;
}

Ease read_ease(const Value& value) {
    using enum Ease;
    static const std::map<std::string, Ease> names{{"linear", linear}, {"in", in},     {"out", out},
                                                   {"inout", inout},   {"back", back}, {"hold", hold}};
    return value ? choose(value.text(), names) : linear;
}

Rect read_area(const Value& child, const std::string& field) {
    const std::vector<double> size = numbers(child[field], 2);
    // Centering moves the corner back by half the size: [200, 80] gives the rectangle -100, -40,
    // 200, 80 when centered and 0, 0, 200, 80 otherwise.
    const double shift = child["centered"].truthy() ? -0.5 : 0;
    return {size[0] * shift, size[1] * shift, size[0], size[1]};
}

// Pointers to members let resting values, keys and waves find their track by the same name. A name
// added here must also go into the list in check_fields, or a child can't give it a resting value.
const std::map<std::string, Track Motion::*> properties{{"x", &Motion::x},
                                                        {"y", &Motion::y},
                                                        {"scale", &Motion::scale},
                                                        {"scaleX", &Motion::scale_x},
                                                        {"scaleY", &Motion::scale_y},
                                                        {"rotation", &Motion::rotation},
                                                        {"alpha", &Motion::alpha},
                                                        {"brightness", &Motion::brightness}};

void add_key(Track& track, Track::Key key) {
    // Keeps the keys sorted, which the search in motion.cpp relies on. A key goes behind others of
    // the same frame, so with values 1 and then 2 on frame 5 the track runs towards 1 and shows 2
    // from frame 5 on.
    track.keys.insert(std::ranges::upper_bound(track.keys, key.frame, {}, &Track::Key::frame), key);
}

void read_key(double frame, const Value& key, Element& element) {
    // One ease covers every property in the key, and is read first because the members may come in
    // any order.
    const Ease ease = read_ease(key["ease"]);
    for (const auto& [property, source] : key.members()) {
        const Value value = source.resolved();
        if (property == "ease" || !value) continue;
        if (property == "frame") {
            // A frame number has to jump from key to key, so it ignores the key's ease.
            add_key(element.held_frame, {frame, value.number(), Ease::hold});
        } else {
            add_key(element.motion.*choose(property, properties), {frame, value.number(), ease});
        }
    }
}

}  // namespace

void check_fields(const Value& definition) {
    // The list is shared by all kinds of children: a known name passes even where its kind has no
    // use for it. Only the definition's own fields are checked, not those of objects nested in it.
    static const std::set<std::string, std::less<>> known{
        "about",   "children", "frames",       "stops",      "flat",     "step",   "bounds",    "class",
        "params",  "like",     "with",         "for",        "template", "art",    "style",     "box",
        "radius",  "fill",     "line",         "dash",       "centered", "text",   "lineWidth", "html",
        "area",    "size",     "color",        "bold",       "align",    "valign", "leading",   "wrap",
        "outline", "symbol",   "outlineWidth", "name",       "x",        "y",      "scale",     "scaleX",
        "scaleY",  "rotation", "alpha",        "brightness", "pivot",    "frame",  "sync",      "show",
        "keys",    "wave",     "visible",      "touch",      "mask",     "repeat", "if"};
    if (!definition.json().is_object()) throw std::invalid_argument(definition.json().dump() + " is not an object");
    for (const auto& field : definition.json().items()) {
        if (!known.contains(field.key())) throw std::invalid_argument("there is no field \"" + field.key() + "\"");
    }
}

Rect read_rect(const Value& list) {
    const std::vector<double> sides = numbers(list, 4);
    // The order is x, y, width, height, not two corners.
    return {sides[0], sides[1], sides[2], sides[3]};
}

platform::Drawing read_drawing(const Value& child) {
    std::string css;
    for (const auto& [selector, rule] : child["style"].members()) {
        css += selector + '{';
        for (const auto& [property, source] : rule.resolved().members()) {
            // A property without a value is left out of the rule. {"a": {"fill": "red"}} becomes
            // a{fill:red;}.
            if (const Value value = source.resolved()) css += property + ':' + value.text() + ';';
        }
        css += '}';
    }
    return {child["art"].text(), css};
}

platform::Box read_box(const Value& child) {
    return {.rect = read_area(child, "box"),
            .radius = number_or(child["radius"], 0),
            .fill = color_or(child["fill"], 0),
            .line = color_or(child["line"], 0),
            .line_width = number_or(child["lineWidth"], 4),
            .dash = numbers(child["dash"], 0)};
}

platform::Text read_text_style(const Value& child) {
    // The single run has no text; it carries the type that with_html_text starts from.
    return {.runs = {{"", number_or(child["size"], 28), color_or(child["color"], ink), child["bold"].truthy()}},
            .area = read_area(child, "area"),
            .align = read_align(child["align"]),
            .valign = read_align(child["valign"]),
            .leading = number_or(child["leading"], 6),
            .wrap = number_or(child["wrap"], 1) != 0,
            .outline = color_or(child["outline"], 0),
            .outline_width = number_or(child["outlineWidth"], 4)};
}

std::vector<Element::Span> read_spans(const Value& show) {
    if (show.json().is_number()) return {{show.whole(), show.whole()}};
    const std::vector<Value> items = show.items();
    // Two bare numbers are a range with both ends included, so [2, 6] is frames 2 to 6. Any other
    // list is read item by item: [2, 6, 9] is three single frames, and [[2], 6] is just frames 2
    // and 6.
    if (items.size() == 2 && items[0].json().is_number() && items[1].json().is_number()) {
        return {{items[0].whole(), items[1].whole()}};
    }
    std::vector<Element::Span> spans;
    for (const Value& item : items) std::ranges::copy(read_spans(item), std::back_inserter(spans));
    return spans;
}

void read_motion(const Value& child, const Value& moving, Element& element) {
    Motion& motion = element.motion;
    // The track's own rest is the fallback, so scale and alpha stay at 1 when the child doesn't
    // give them.
    for (const auto& [property, track] : properties) {
        (motion.*track).rest = number_or(child[property], (motion.*track).rest);
    }
    if (const Value pivot = child["pivot"]) {
        const std::vector<double> point = numbers(pivot, 2);
        motion.pivot = {point[0], point[1]};
    }
    element.held_frame.rest = number_or(child["frame"], 0);

    // The member's name is itself an expression, so "2 * 5" stands for frame 10. Names needn't
    // come in numeric order, because add_key sorts by the evaluated frame.
    for (const auto& [frame, key] : moving["keys"].members()) {
        read_key(evaluate(frame, moving.scope()).number(), key.resolved(), element);
    }
    for (const auto& [property, source] : moving["wave"].members()) {
        const Value value = source.resolved();
        if (!value) continue;
        const std::vector<double> wave = numbers(value, 2);
        // Track::at divides by the period.
        if (wave[1] == 0) throw std::invalid_argument("a wave needs a period");
        (motion.*choose(property, properties)).wave = {wave[0], wave[1], wave.size() > 2 ? wave[2] : 0};
    }
}

}  // namespace stage
