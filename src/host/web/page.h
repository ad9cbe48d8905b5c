#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "host/web/fetcher.h"
#include "platform/figure.h"

// What passes between the game and the renderer.
namespace host {

/// The window that a page is laid out for.
struct PageFormat {
    /// In stage units, which are the page's CSS pixels.
    platform::Size size{640, 960};
    /// Pixels to the unit.
    double scale = 1;

    bool operator==(const PageFormat&) const = default;
};

struct PageOrder {
    Reply source;
    PageFormat format;
};

struct Link {
    /// Always http or https.
    std::string url;
    std::vector<platform::Rect> areas;
};

/// A page as it looks, from top to bottom.
struct Page {
    std::string title;
    std::vector<Link> links;
    platform::Image picture;
};

void write(std::FILE* file, const PageOrder& order);
void write(std::FILE* file, const Page& page);
/// These throw when the file is cut short or damaged.
PageOrder read_order(std::FILE* file);
Page read_page(std::FILE* file);

}  // namespace host
