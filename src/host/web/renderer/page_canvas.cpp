/*
 * Gives litehtml what it needs to lay out and draw one page, using Pango for type and Cairo for
 * painting. During layout litehtml asks for fonts, text widths and picture sizes; a font's handle
 * leads to one Pango layout that serves for both measuring and drawing. paint stores the Cairo
 * context in cr_, and the drawing and clipping callbacks rely on it, so they belong inside that
 * call. References are resolved against base_, which set_base_url can replace, before they go to
 * resources_, which may wait for a reply.
 */
#include "host/web/renderer/page_canvas.h"

#include <array>
#include <cmath>
#include <numbers>

#include "host/paint/typesetter.h"

namespace host {
namespace {

using litehtml::position;

// In pixels. Times PANGO_SCALE, which is 1024, this makes 524288, well within an int.
constexpr int largest_font = 512;
// Counted in characters, not bytes.
constexpr glong longest_title = 256;
// pt_to_px rests on the same figure: 96 / 72 is 4 / 3, so 12 points are 16 pixels.
constexpr int dots_per_inch = 96;

void use(cairo_t* cr, const litehtml::web_color& color) {
    cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

/// Traces a box with round corners. `inset` is how far the box lies inside the one that the radii belong to.
void trace(cairo_t* cr, const position& box, const litehtml::border_radiuses& radii, int inset = 0) {
    // An empty box adds nothing to the path. Clipping to it then hides everything, and a border
    // ring with no room inside is filled whole.
    if (box.width <= 0 || box.height <= 0) return;
    constexpr double quarter = std::numbers::pi / 2;
    // x and y name a corner of the box, and the centre of the arc lies one radius inwards from it.
    // `turn` counts quarter circles clockwise from the right, as y grows downwards.
    const auto corner = [&](int wanted, int x, int y, int turn) {
        // A radius shrinks by the inset and stops at half the shorter side: 20 with an inset of 4
        // in a box of 100 by 24 gives 16, then 12.
        const double radius = std::clamp(1.0 * wanted - inset, 0.0, std::min(box.width, box.height) / 2.0);
        cairo_arc(cr, x + (x == box.x ? radius : -radius), y + (y == box.y ? radius : -radius), radius, turn * quarter,
                  (turn + 1) * quarter);
    };
    // Keeps Cairo from drawing a line to the first arc from a shape already in the path;
    // draw_borders traces two boxes before it fills.
    cairo_new_sub_path(cr);
    // The arcs run clockwise, and Cairo joins the end of one to the start of the next, which makes
    // the straight sides.
    corner(radii.bottom_right_x, box.right(), box.bottom(), 0);
    corner(radii.bottom_left_x, box.left(), box.bottom(), 1);
    corner(radii.top_left_x, box.left(), box.top(), 2);
    corner(radii.top_right_x, box.right(), box.top(), 3);
    cairo_close_path(cr);
}

int width_of(const litehtml::border& side) {
    // The styles `none` and `hidden` come first in the enumeration, so both count as no border,
    // whatever width is given.
    return side.width > 0 && side.style > litehtml::border_style_hidden ? side.width : 0;
}

}  // namespace

PageCanvas::PageCanvas(std::string location, platform::Size window)
    : base_(std::move(location)),
      window_(window),
      type_context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Unhinted outlines keep their proportions at whatever scale they are painted. Layouts made
    // from this context take these options over, so measuring and drawing agree.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(type_context_.get(), options.get());
}

std::string PageCanvas::address_of(const char* reference, const char* base) const {
    return resolve(base != nullptr && *base != 0 ? base : base_, reference);
}

void PageCanvas::paint(litehtml::document& document, cairo_t* cr, platform::Size area) {
    // Must come before the drawing, as the callbacks that document.draw makes reach the context
    // only through this member.
    cr_ = cr;
    // A page need not have a background of its own, so it starts out on white.
    use(cr, {255, 255, 255});
    cairo_paint(cr);
    const position whole(0, 0, area.width, area.height);
    document.draw(0, 0, 0, &whole);
}

PageCanvas::Handle PageCanvas::create_font(const char* /*face*/, int size, int weight, litehtml::font_style style,
                                           unsigned decoration, litehtml::font_metrics* metrics) {
    // Every page is set in the game's typeface, which is the only one sure to be there.
    const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> description(
        pango_font_description_from_string(Typesetter::typeface));
    size = std::clamp(size, 1, largest_font);
    // An absolute size is in device units, so Pango does not convert it from points by the
    // resolution.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    // Only two weights are used: 500 is still normal, 600 is bold.
    pango_font_description_set_weight(description.get(), weight > 500 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    if (style == litehtml::fontStyleItalic) pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);

    // A new attribute covers the text from start to end, so these stay in force when font_with
    // puts other text into the layout. The list takes over the attributes inserted below.
    const std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>> lines(pango_attr_list_new());
    if ((decoration & litehtml::font_decoration_underline) != 0) {
        pango_attr_list_insert(lines.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if ((decoration & litehtml::font_decoration_linethrough) != 0) {
        pango_attr_list_insert(lines.get(), pango_attr_strikethrough_new(TRUE));
    }

    Font& font = fonts_.emplace_back(Font{GRef<PangoLayout>(pango_layout_new(type_context_.get()))});
    pango_layout_set_font_description(font.layout.get(), description.get());
    pango_layout_set_attributes(font.layout.get(), lines.get());
    // Some text is needed to get a line to measure; the height and baseline come from the font.
    pango_layout_set_text(font.layout.get(), "x", -1);
    font.ascent = PANGO_PIXELS(pango_layout_get_baseline(font.layout.get()));
    if (metrics != nullptr) {
        pango_layout_get_pixel_size(font.layout.get(), nullptr, &metrics->height);
        metrics->ascent = font.ascent;
        // Taken as the remainder, so that ascent and descent add up to the height despite
        // rounding: 20 with an ascent of 15 leaves 5.
        metrics->descent = metrics->height - font.ascent;
        metrics->x_height = size / 2;
    }
    // The size after adding is the index plus one, so the first font gets 1.
    return fonts_.size();
}

// Replaces the text of the font's shared layout, so the result fits `text` only until the next
// call with the same font. A handle that create_font did not give out makes at() throw.
const PageCanvas::Font& PageCanvas::font_with(Handle font, const char* text) const {
    const Font& found = fonts_.at(font - 1);
    pango_layout_set_text(found.layout.get(), text, -1);
    return found;
}

int PageCanvas::text_width(const char* text, Handle font) {
    int width = 0;
    pango_layout_get_pixel_size(font_with(font, text).layout.get(), &width, nullptr);
    return width;
}

/// Japanese has no blanks between words, so Pango says where a line may break.
void PageCanvas::split_text(const char* text, const std::function<void(const char*)>& on_word,
                            const std::function<void(const char*)>& on_space) {
    // Pango wants one entry for each character and one more for the end, so "ab" takes three.
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(text, -1) + 1);
    pango_get_log_attrs(text, static_cast<int>(std::strlen(text)), -1, pango_language_from_string("ja"), breaks.data(),
                        static_cast<int>(breaks.size()));
    std::string word;
    // Does nothing without a word, so a break right after a blank does not report an empty one.
    const auto end_word = [&] {
        if (!word.empty()) on_word(word.c_str());
        word.clear();
    };
    // `text` moves by whole characters, which may be several bytes, and `before` by one entry, so
    // the two stay in step.
    for (auto before = breaks.begin(); *text != 0; text = g_utf8_next_char(text), ++before) {
        const std::string letter(text, g_utf8_next_char(text) - text);
        const bool blank = g_ascii_isspace(*text);
        // The flag means that a line may break before this letter. "ab 日本" gives the word "ab", a
        // space, then "日" and "本" as words of their own, while "本。" stays together because no line
        // may begin with the full stop.
        if (blank || before->is_line_break != 0) end_word();
        if (blank) {
            // Blanks are passed on one at a time, so two spaces make two calls.
            on_space(letter.c_str());
        } else {
            word += letter;
        }
    }
    end_word();
}

void PageCanvas::draw_text(Handle, const char* text, Handle font, litehtml::web_color color, const position& place) {
    const Font& set = font_with(font, text);
    use(cr_, color);
    // `place` gives the top of the line, but Pango draws from the baseline.
    cairo_move_to(cr_, place.x, place.y + set.ascent);
    pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(set.layout.get(), 0));
    // Drops the point set above. draw_borders starts its wedge with cairo_line_to, which would
    // otherwise join on to it.
    cairo_new_path(cr_);
}

void PageCanvas::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    const position& place = marker.pos;
    use(cr_, marker.color);
    // Whatever kind of marker is asked for, it is a filled disc as wide as its place.
    cairo_arc(cr_, place.x + place.width / 2.0, place.y + place.height / 2.0, place.width / 2.0, 0,
              2 * std::numbers::pi);
    cairo_fill(cr_);
}

void PageCanvas::draw_background(Handle, const litehtml::background_paint& background) {
    const Saved saved(cr_);
    const position& box = background.clip_box;
    // The root's background is not held to its box, so it also fills the canvas beyond it. For
    // others the two clips combine, and paint lands only where both the rounded border box and the
    // clip box allow it.
    if (!background.is_root) {
        trace(cr_, background.border_box, background.border_radius);
        cairo_clip(cr_);
        clip(cr_, {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height});
    }
    // The colour goes under the picture: it shows through transparent parts and stands alone if
    // the picture is missing.
    use(cr_, background.color);
    cairo_paint(cr_);

    const auto [width, height] = background.image_size;
    // Scaling by zero below would put the Cairo context into an error state, and nothing more
    // would be drawn.
    if (background.image.empty() || width <= 0 || height <= 0) return;
    const platform::Image& image = resources_.picture(address_of(background.image.c_str(), background.baseurl.c_str()));
    if (image.pixels.empty()) return;

    const bool across = background.repeat == litehtml::background_repeat_repeat ||
                        background.repeat == litehtml::background_repeat_repeat_x;
    const bool down = background.repeat == litehtml::background_repeat_repeat ||
                      background.repeat == litehtml::background_repeat_repeat_y;
    // The strip to fill is the whole box along a repeated direction and one tile along the other.
    // A picture of 20 by 10 at (5, 7), repeated across a box 600 wide, gets a strip 600 wide and
    // 10 high at y = 7. It is set before the transform, so it is in page units.
    clip(cr_, {1.0 * (across ? box.x : background.position_x), 1.0 * (down ? box.y : background.position_y),
               1.0 * (across ? box.width : width), 1.0 * (down ? box.height : height)});
    cairo_translate(cr_, background.position_x, background.position_y);
    // Comes after the translation, so that the position is not scaled. A picture 200 pixels wide
    // shown at 50 is scaled by 0.25.
    cairo_scale(cr_, 1.0 * width / image.size.width, 1.0 * height / image.size.height);
    cairo_set_source_surface(cr_, surface_of(image).get(), 0, 0);
    // Cairo repeats in both directions at once, and the clip above holds it to the wanted one.
    // Without repeating, padding keeps the edges of a scaled picture from fading out.
    cairo_pattern_set_extend(cairo_get_source(cr_), across || down ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
}

/// Every style of border is drawn solid.
void PageCanvas::draw_borders(Handle, const litehtml::borders& borders, const position& box, bool) {
    // Clockwise from the top, to match `corner`: side n runs from corner n to corner n + 1, with
    // corner 0 at the top left. The last side ends at corner 4, which wraps round to 0.
    const std::array sides{&borders.top, &borders.right, &borders.bottom, &borders.left};
    const int top = width_of(borders.top);
    const int left = width_of(borders.left);
    const position inner(box.x + left, box.y + top, box.width - left - width_of(borders.right),
                         box.height - top - width_of(borders.bottom));
    const auto corner = [](const position& of, std::size_t index) {
        index %= 4;
        return platform::Point{1.0 * (index == 1 || index == 2 ? of.right() : of.x),
                               1.0 * (index >= 2 ? of.bottom() : of.y)};
    };

    // Each side has its wedge of the ring between the two boxes.
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (width_of(*sides.at(side)) == 0) continue;
        const Saved saved(cr_);
        // For a box of 100 by 50 at the origin with borders of 10, the top wedge is (0, 0), (100,
        // 0), (90, 10), (50, 25), (10, 10). The slanted ends make mitred joins, and the centre
        // point takes in the parts of a rounded ring that reach inside the inner corners.
        for (const platform::Point point : {corner(box, side),
                                            corner(box, side + 1),
                                            corner(inner, side + 1),
                                            {inner.x + inner.width / 2.0, inner.y + inner.height / 2.0},
                                            corner(inner, side)}) {
            cairo_line_to(cr_, point.x, point.y);
        }
        // Neighbouring wedges share an edge. With soft clip edges both would cover it only partly,
        // and the background would show as a thin line.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_clip(cr_);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
        trace(cr_, box, borders.radius);
        // The inner curve uses one inset for all corners: a radius of 12 with a top of 2 and a
        // left of 5 becomes 7.
        trace(cr_, inner, borders.radius, std::max(top, left));
        // Both boxes are traced in the same direction, so the default winding rule would fill the
        // inside as well.
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        use(cr_, sides.at(side)->color);
        cairo_fill(cr_);
    }
}

void PageCanvas::set_clip(const position& box, const litehtml::border_radiuses& radii, bool, bool) {
    // del_clip undoes this with cairo_restore, so the two calls must come in pairs.
    cairo_save(cr_);
    trace(cr_, box, radii);
    cairo_clip(cr_);
}

void PageCanvas::load_image(const char* source, const char* base, bool) {
    // Only starts the transfer; the wait comes in get_image_size. An empty reference would resolve
    // to the page itself, so it is skipped.
    if (*source != 0) resources_.request(address_of(source, base));
}

void PageCanvas::get_image_size(const char* source, const char* base, litehtml::size& size) {
    // Layout cannot go on without the size, so this may wait. The picture is kept and drawn later
    // by draw_background.
    const platform::Size found = *source != 0 ? resources_.picture(address_of(source, base)).size : platform::Size{};
    size.width = found.width;
    size.height = found.height;
}

void PageCanvas::import_css(std::string& text, const std::string& url, std::string& base) {
    // Handed back to litehtml, so that references inside the sheet are resolved against the
    // sheet's address and not the page's.
    base = address_of(url.c_str(), base.c_str());
    text = resources_.style_sheet(base);
}

void PageCanvas::set_caption(const char* caption) {
    // The first caption that is not blank stays. One made of blanks is trimmed to nothing and
    // leaves room for a later one.
    if (!title_.empty()) return;
    title_ = caption;
    litehtml::trim(title_);
    if (g_utf8_strlen(title_.c_str(), -1) > longest_title) {
        // Cuts between characters: 300 characters of three bytes each are cut to 768 bytes.
        title_.resize(g_utf8_offset_to_pointer(title_.c_str(), longest_title) - title_.c_str());
    }
}

void PageCanvas::set_base_url(const char* base) {
    // A relative base is resolved against the one in force, and one that gives no web address
    // changes nothing.
    const std::string url = base != nullptr ? address_of(base) : "";
    if (!url.empty()) base_ = url;
}

void PageCanvas::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The window counts as the whole device, so queries for `width` and `device-width` get the
    // same answer.
    media.width = media.device_width = window_.width;
    media.height = media.device_height = window_.height;
    media.color = 8;
    media.resolution = dots_per_inch;
}

}  // namespace host
