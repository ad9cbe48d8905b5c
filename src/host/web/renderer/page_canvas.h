#pragma once

#include <litehtml.h>
#include <pango/pangocairo.h>

#include <deque>

#include "host/paint/cairo_handles.h"
#include "host/web/page.h"
#include "host/web/renderer/resources.h"

namespace host {

/// What litehtml needs round a document: fonts, pictures, style sheets and something to paint on.
class PageCanvas final : public litehtml::document_container {
public:
    PageCanvas(std::string location, platform::Size window);
    virtual ~PageCanvas() = default;

    const std::string& title() const { return title_; }
    /// Empty unless it leads to an http or https address. `base` is the page's own when it is null or empty.
    std::string address_of(const char* reference, const char* base = nullptr) const;
    void paint(litehtml::document& document, cairo_t* cr, platform::Size area);

private:
    using Handle = litehtml::uint_ptr;

    struct Font {
        GRef<PangoLayout> layout;
        int ascent = 0;
    };

    Handle create_font(const char* face, int size, int weight, litehtml::font_style style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void split_text(const char* text, const std::function<void(const char*)>& on_word,
                    const std::function<void(const char*)>& on_space) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { cairo_restore(cr_); }

    void load_image(const char* source, const char* base, bool) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_caption(const char* caption) override;
    void set_base_url(const char* base) override;

    void get_client_rect(litehtml::position& client) const override { client = {0, 0, window_.width, window_.height}; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "ja"; }

    // A page is painted once and never touched here, so these have nothing to do.
    void delete_font(Handle) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    /// Fonts are known by their place in the list, counted from 1.
    const Font& font_with(Handle font, const char* text) const;

    std::string base_;
    platform::Size window_;
    std::string title_;
    Resources resources_;
    GRef<PangoContext> type_context_;
    std::deque<Font> fonts_;
    /// Only while painting.
    cairo_t* cr_ = nullptr;
};

}  // namespace host
