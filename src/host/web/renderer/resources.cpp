/*
 * Loads the style sheets and pictures of a page and turns them into UTF-8 text and pixels. Each
 * address has one transfer, and waiting for one drives the fetcher they all share, so the others
 * move on too. The deadline is set when Resources is made and covers all waits together, not each
 * by itself. Decoded pictures are kept by address.
 */
#include "host/web/renderer/resources.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <regex>

#include "host/paint/cairo_handles.h"
#include "platform/web_address.h"

namespace host {
namespace {

using OwnedText = std::unique_ptr<char, Releaser<g_free>>;

constexpr std::size_t longest_address = 4096;
constexpr int largest_picture_side = 4096;
/// How far into a text its character set is looked for.
constexpr std::size_t charset_reach = 1024;

std::string charset_of(const Reply& reply) {
    static const std::regex declaration(R"(charset[= ]["']?([\w-]+))", std::regex::icase);
    // The header comes first and the search takes the first match, so it wins over the text.
    // `text/css; charset=Shift_JIS` gives "Shift_JIS", and a sheet beginning `@charset "euc-jp"`
    // gives "euc-jp" if the header names none.
    const std::string head = reply.content_type.substr(0, charset_reach) + " " + reply.body.substr(0, charset_reach);
    std::smatch match;
    return std::regex_search(head, match, declaration) ? match.str(1) : "UTF-8";
}

platform::Image image_of(GdkPixbuf* decoded) {
    // With alpha each pixel has four bytes and rows have no padding, so the loop below can walk
    // straight through.
    const GRef<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0));
    if (!rgba) return {};
    platform::Image image = blank_image({gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get())});
    const guint8* in = gdk_pixbuf_read_pixels(rgba.get());
    for (std::uint32_t& pixel : image.pixels) {
        const unsigned alpha = in[3];
        // Colours are multiplied by alpha, as Cairo expects: a red of 200 at an alpha of 128 is
        // stored as 100.
        pixel = alpha << 24U | in[0] * alpha / 255 << 16U | in[1] * alpha / 255 << 8U | in[2] * alpha / 255;
        in += 4;
    }
    return image;
}

/// Only PNG and JPEG.
platform::Image decode(const std::string& bytes) {
    // Whatever lacks the PNG signature is tried as JPEG, and other formats fail there.
    const GRef<GdkPixbufLoader> loader(
        gdk_pixbuf_loader_new_with_type(bytes.starts_with("\x89PNG") ? "png" : "jpeg", nullptr));
    if (!loader) return {};
    // The signal comes before the pixels are decoded, so a picture with a side of 4097 is turned
    // down before memory is taken for it. One of 4096 still passes.
    const auto refuse_giants = +[](GdkPixbufLoader* self, int width, int height, gpointer) {
        if (std::max(width, height) > largest_picture_side) gdk_pixbuf_loader_set_size(self, 0, 0);
    };
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuse_giants), nullptr);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool written = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr) != FALSE;
    // The loader must be closed even after a failed write, so the call stands before `written`.
    const bool whole = gdk_pixbuf_loader_close(loader.get(), nullptr) != FALSE && written;
    // The loader owns this pixbuf; image_of copies the pixels out before the loader goes.
    GdkPixbuf* decoded = whole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return decoded != nullptr ? image_of(decoded) : platform::Image{};
}

}  // namespace

std::string resolve(const std::string& base, std::string reference) {
    constexpr auto flags = static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_PARSE_RELAXED);
    // g_strstrip trims the text in place, which is why `reference` is taken by value.
    const OwnedText url(g_uri_resolve_relative(base.c_str(), g_strstrip(reference.data()), flags, nullptr));
    const std::string_view text = url ? url.get() : "";
    return platform::is_web_address(text) && text.size() <= longest_address ? std::string(text) : "";
}

std::string text_of(const Reply& reply) {
    const auto length = static_cast<gssize>(reply.body.size());
    const OwnedText converted(
        g_convert(reply.body.data(), length, "UTF-8", charset_of(reply).c_str(), nullptr, nullptr, nullptr));
    // If the character set is unknown or does not fit the bytes, the raw body is taken as UTF-8.
    // Either way, invalid bytes become replacement characters.
    return OwnedText(converted ? g_utf8_make_valid(converted.get(), -1) : g_utf8_make_valid(reply.body.data(), length))
        .get();
}

void Resources::request(const std::string& url) {
    // An address already known keeps its transfer and is not fetched twice. Once the limit is
    // reached, new ones are dropped.
    if (transfers_.size() < most_requests) transfers_.try_emplace(url, fetcher_, url);
}

std::string Resources::style_sheet(const std::string& url) {
    const Reply* reply = await(url);
    return reply != nullptr ? text_of(*reply) : "";
}

const platform::Image& Resources::picture(const std::string& url) {
    const auto [entry, is_new] = pictures_.try_emplace(url);
    // Waits only the first time. A failure leaves the blank picture in the map, so it is not tried
    // again, and the map keeps the returned reference valid as others are added.
    if (const Reply* reply = is_new ? await(url) : nullptr) entry->second = decode(reply->body);
    return entry->second;
}

const Reply* Resources::await(const std::string& url) {
    request(url);
    const auto entry = transfers_.find(url);
    // Happens only when the limit kept the address out.
    if (entry == transfers_.end()) return nullptr;
    Transfer& transfer = entry->second;
    // One step is taken even after the deadline, so a reply that is already there can still be
    // used.
    for (fetcher_.step(); !transfer.done() && RealTime::now() < deadline_; fetcher_.step()) fetcher_.await_activity();
    return transfer.reply() && transfer.reply()->ok() ? &*transfer.reply() : nullptr;
}

}  // namespace host
