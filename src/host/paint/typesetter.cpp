/*
 * Turns runs of styled text into a Pango layout, measures it, and paints it with cairo inside a
 * given area. Measuring and painting build their layout through the same private step, so a text
 * is painted with the same line breaks that were measured. The context made in the constructor is
 * shared by all later calls and guarded by a mutex, which the public methods take before they lay
 * anything out. Apart from that, the fonts that fontconfig would choose are boiled down to a short
 * string that changes with their files.
 */
#include "host/paint/typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>

#include "host/paint/byte_hash.h"

namespace host {
namespace {

using platform::Align;

// The part of the spare room that goes before the text. With 80 units to spare, centring puts 40
// in front, and the end alignment all 80.
double share_before(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5 : 1;
}

// Takes the logical box, not the ink, so the height comes from the font's line metrics and doesn't
// jump with the letters used.
platform::Rect extent_of(PangoLayout* layout) {
    PangoRectangle box;
    pango_layout_get_extents(layout, nullptr, &box);
    return {pango_units_to_double(box.x), pango_units_to_double(box.y), pango_units_to_double(box.width),
            pango_units_to_double(box.height)};
}

std::vector<PangoAttribute*> attributes_of(const platform::TextRun& run) {
    // Multiplying by 0x101 stretches 8 bits over 16 evenly: 0x80 becomes 0x8080 and 0xFF becomes
    // 0xFFFF. Red sits in the top byte of the colour and alpha in the lowest.
    const auto channel = [&](unsigned shift) { return static_cast<guint16>(((run.color >> shift) & 0xFFU) * 0x101U); };
    // Alpha is kept at 1 or more, since Pango takes an alpha of 0 as not set and would paint the
    // text opaque.
    return {pango_attr_size_new_absolute(pango_units_from_double(run.size)),
            pango_attr_weight_new(run.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL),
            pango_attr_foreground_new(channel(24), channel(16), channel(8)),
            pango_attr_foreground_alpha_new(std::max<guint16>(channel(0), 1))};
}

}  // namespace

Typesetter::Typesetter() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
        pango_font_description_from_string(typeface));
    pango_context_set_font_description(context_.get(), font.get());
    // Chinese and Japanese share code points, so the language decides which glyph forms and
    // fallback fonts are preferred.
    pango_context_set_language(context_.get(), pango_language_from_string("ja"));
    // Rounded positions and hinted metrics would snap advances to whole pixels, and line breaks
    // would then shift with the scale.
    pango_context_set_round_glyph_positions(context_.get(), FALSE);

    const std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
}

// The caller must hold the lock, as this uses the shared context.
GRef<PangoLayout> Typesetter::lay_out(const platform::Text& text) const {
    std::string plain;
    const std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>> attributes(pango_attr_list_new());
    for (const platform::TextRun& run : text.runs) {
        for (PangoAttribute* attribute : attributes_of(run)) {
            // Pango counts in bytes, with the end excluded: a run of 2 bytes followed by one of 3
            // gets 0 to 2 and 2 to 5. The run's text must therefore be appended after its
            // attributes are placed.
            attribute->start_index = plain.size();
            attribute->end_index = plain.size() + run.text.size();
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes.get(), attribute);
        }
        plain += run.text;
    }

    GRef<PangoLayout> layout(pango_layout_new(context_.get()));
    pango_layout_set_text(layout.get(), plain.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes.get());
    // A width of -1 turns wrapping off, leaving just the breaks in the text itself.
    pango_layout_set_width(layout.get(), text.wrap ? pango_units_from_double(text.area.width) : -1);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_spacing(layout.get(), pango_units_from_double(text.leading));
    pango_layout_set_alignment(layout.get(), text.align == Align::start    ? PANGO_ALIGN_LEFT
                                             : text.align == Align::center ? PANGO_ALIGN_CENTER
                                                                           : PANGO_ALIGN_RIGHT);
    return layout;
}

bool Typesetter::fits(const platform::Text& text) const {
    if (text.runs.empty()) return true;
    const std::lock_guard lock(using_);
    const platform::Rect extent = extent_of(lay_out(text).get());
    // An overrun of up to one unit still fits: 201 wide passes in an area of 200.
    return extent.width <= text.area.width + 1 && extent.height <= text.area.height + 1;
}

void Typesetter::paint(cairo_t* cr, const platform::Text& text) const {
    const std::lock_guard lock(using_);
    const GRef<PangoLayout> layout = lay_out(text);
    const platform::Rect extent = extent_of(layout.get());
    const platform::Rect& area = text.area;
    // A wrapped layout already shifts its lines within its width, so that offset is taken off
    // again. Centring 120 in 200 gives 40 here, and the layout's own left is 40 too; without the
    // subtraction the text would sit 40 too far right.
    const double x = area.left + (area.width - extent.width) * share_before(text.align) - extent.left;
    const double y = area.top + (area.height - extent.height) * share_before(text.valign);

    const Saved saved(cr);
    if (text.outline != 0) {
        cairo_move_to(cr, x, y);
        pango_cairo_layout_path(cr, layout.get());
        set_color(cr, text.outline);
        // A stroke straddles the glyph's edge, so it is twice as wide as the outline that shows;
        // the text goes over the inner half.
        cairo_set_line_width(cr, 2 * text.outline_width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Stroking has cleared the path and its current point, so the position is set again.
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.get());
    // The path is not part of what cairo saves and restores, so the leftover point is dropped by
    // hand.
    cairo_new_path(cr);
}

std::string Typesetter::fonts() const {
    // Only fontconfig is asked, which serves any thread, so Pango's lock is not taken.
    const std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(typeface)));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // The fonts come sorted by closeness, and those that add no new characters are trimmed.
    const std::unique_ptr<FcFontSet, Releaser<FcFontSetDestroy>> found(
        FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    std::string files;
    for (int index = 0; found && index < found->nfont; ++index) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[index], FC_FILE, 0, &file) != FcResultMatch) continue;
        struct stat facts {};
        const char* path = reinterpret_cast<const char*>(file);
        if (::stat(path, &facts) != 0) continue;
        files += std::string(path) + ' ' + std::to_string(facts.st_size) + ' ' + std::to_string(facts.st_mtim.tv_sec) +
                 '.' + std::to_string(facts.st_mtim.tv_nsec) + ';';
    }
    std::array<char, 17> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(hash_bytes(files)));
    return "fontconfig " + std::to_string(FcGetVersion()) + ", fonts " + hex.data();
}

}  // namespace host
