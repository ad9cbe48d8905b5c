#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/figure.h"

namespace pugi {
class xml_document;
}

namespace host {

/// Cuts a drawing out of the SVG files under "art/", as a small document that stands alone.
class SvgSource {
public:
    struct Document {
        std::string text;
        platform::Rect view_box;
        /// The same with its translucent shapes clipped, which is quicker to paint; empty when there are none.
        std::string clipped_text;
    };

    /// A part has no view box of its own, so it gets one that any part fits into.
    static constexpr platform::Rect part_view_box{-2048, -2048, 4096, 4096};

    explicit SvgSource(const platform::Assets& assets);
    ~SvgSource();

    /// The view box of a drawing that is a whole file; nothing for a part.
    std::optional<platform::Rect> view_box(const std::string& path);
    Document extract(const platform::Drawing& drawing);

private:
    class Importer;

    const pugi::xml_document& file(const std::string& name);

    const platform::Assets& assets_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> files_;
};

}  // namespace host
