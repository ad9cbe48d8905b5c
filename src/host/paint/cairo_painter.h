#pragma once

#include <memory>

#include "platform/assets.h"
#include "platform/painter.h"

namespace host {

class Drawings;
class Typesetter;

/// The one painter behind the window, the photos and the screenshots.
class CairoPainter : public platform::Painter {
public:
    explicit CairoPainter(const platform::Assets& assets);
    ~CairoPainter() override;

    platform::Rect bounds(const platform::Shape& shape) override;
    /// A drawing's bounds are worked out on a thread of the painter's own.
    void foresee(const platform::Shape& shape) override;
    bool covers(const platform::Shape& shape, platform::Point point) override;
    bool fits(const platform::Text& text) override;

    platform::Image render(const platform::DrawList& items, const platform::Rect& area, double scale) override;
    /// Any figure: drawings, boxes and pictures are painted on several threads at once, and texts one at a time.
    bool paints_apart(const platform::Figure& /*figure*/) override { return true; }
    platform::Bytes encode_png(const platform::Image& image) override;
    std::optional<platform::Image> decode_png(const platform::Bytes& png) override;

    std::uint64_t fingerprint(const platform::Figure& figure) override;
    /// With the fonts that texts are painted with.
    std::string libraries() override;

private:
    class Brush;

    std::unique_ptr<Drawings> drawings_;
    std::unique_ptr<Typesetter> typesetter_;
};

}  // namespace host
