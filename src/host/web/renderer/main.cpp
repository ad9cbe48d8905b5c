// mewcrest-page: reads one page on its standard input, and writes how it looks and where its links are.

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>

#include "host/web/renderer/page_canvas.h"

namespace host {
namespace {

constexpr unsigned time_limit_sec = 8;
constexpr rlim_t memory_limit = rlim_t{1} << 30U;
/// A longer page is cut off, at whichever comes first.
constexpr double tallest_page = 4000;
// At 4 bytes each these take 48 MB.
constexpr double most_pixels = 12e6;
constexpr std::size_t most_links = 500;
constexpr std::size_t most_areas_of_a_link = 200;

// CSS by itself makes elements inline, so blocks, tables and what is not to be seen must be
// declared here.
constexpr const char* default_style = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, form, center, blockquote, address, figure,
figcaption, header, footer, main, nav, section, article, aside { display: block }
head, title, meta, link, style, script, template, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure { margin: 1em 0 }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0; font-weight: bold }
h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
b, strong, th { font-weight: bold } i, em { font-style: italic }
small { font-size: 0.83em } big { font-size: 1.2em }
u { text-decoration: underline } s, del { text-decoration: line-through }
a[href] { color: #0645AD; text-decoration: underline }
center, th, [align=center] { text-align: center }
pre { white-space: pre }
br { display: block }
hr { margin: 0.5em 0; border-top: 1px solid gray }
img { display: inline-block }
ul, ol, dd, blockquote { padding-left: 40px }
li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

/// A page that asks for too much ends this program, which the game takes as a failed load.
void limit_self() {
    // By default SIGALRM ends the process, so this stops a page after 8 seconds of real time, even
    // in the midst of its layout.
    alarm(time_limit_sec);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    // The address sanitizer reserves far more than any page.
#ifndef __SANITIZE_ADDRESS__
    const rlimit memory{memory_limit, memory_limit};
    // An allocation past this 1 GiB fails, and the std::bad_alloc that `new` then throws ends in
    // main() as EXIT_FAILURE.
    setrlimit(RLIMIT_DATA, &memory);
#endif
}

// Grows the content box to the outer edge of its border: 100 wide at x 20, with 5 of padding and 1
// of border on each side, becomes 112 wide at x 14.
platform::Rect area_of(const litehtml::element& element) {
    litehtml::position box = element.get_placement();
    box += element.get_paddings();
    box += element.get_borders();
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

/// A link covers its own box and those of everything in it.
void find_links(const litehtml::element& element, const PageCanvas& canvas, std::vector<Link>& links, Link* outer) {
    if (!element.is_visible()) return;
    const char* href = std::string_view(element.get_tagName()) == "a" ? element.get_attr("href") : nullptr;
    // A link within the page, such as #top, gets an empty url. It still collects its areas, so
    // that they don't go to the outer link, and is then dropped.
    Link own{href != nullptr && *href != '#' ? canvas.address_of(href) : ""};
    Link* link = href != nullptr ? &own : outer;
    if (link != nullptr && link->areas.size() < most_areas_of_a_link) link->areas.push_back(area_of(element));
    for (std::size_t i = 0; i < element.get_children_count(); ++i) {
        find_links(*element.get_child(static_cast<int>(i)), canvas, links, link);
    }
    // Added after its children, so a nested link comes before the one around it in the list.
    if (!own.url.empty() && links.size() < most_links) links.push_back(std::move(own));
}

Page render(const PageOrder& order) {
    const auto [window, scale] = order.format;
    PageCanvas canvas(order.source.location, window);
    litehtml::context context;
    context.load_master_stylesheet(default_style);
    // The document holds on to the canvas, which is declared earlier and so destroyed later.
    const auto document = litehtml::document::createFromUTF8(text_of(order.source).c_str(), &canvas, &context);
    document->render(window.width);

    // The pixel limit turned into units of height: a width of 640 at scale 1 allows 18,750, so
    // 4000 wins, while scale 3 allows 12e6 / 5760, which is cut to 2083.
    const double tallest = std::min(tallest_page, most_pixels / (window.width * scale * scale));
    // A page shorter than the window still fills it, and the window's height also wins over the
    // limits.
    const int height = std::max(window.height, std::min(document->height(), static_cast<int>(tallest)));
    // Rounded up so that a last broken pixel is not lost: 333 units at scale 1.25 make 417 pixels.
    const auto pixels = [scale = scale](int units) { return static_cast<int>(std::ceil(units * scale)); };
    Page page{.title = canvas.title(), .picture = blank_image({pixels(window.width), pixels(height)})};
    const Context cr(cairo_create(surface_of(page.picture).get()));
    cairo_scale(cr.get(), scale, scale);
    canvas.paint(*document, cr.get(), {window.width, height});
    find_links(*document->root(), canvas, page.links, nullptr);
    return page;
}

}  // namespace
}  // namespace host

// The limits are set before any input is read. Writing starts once the page is rendered, so an
// exception before that leaves the output empty, and the exit code tells of the failure.
int main() {
    host::limit_self();
    try {
        host::write(stdout, host::render(host::read_order(stdin)));
        return EXIT_SUCCESS;
    } catch (const std::exception&) {
        return EXIT_FAILURE;
    }
}
