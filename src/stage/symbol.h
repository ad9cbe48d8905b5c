#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/motion.h"

namespace stage {

struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;

/// One child of a symbol: a shape, a symbol, or with neither an empty holder.
struct Element {
    struct Span {
        int first = 1;
        int last = 1;
    };

    std::string name;
    std::shared_ptr<const platform::Shape> shape;
    SymbolPtr symbol;
    /// For a text field: its type and layout, and the text it starts with.
    std::optional<platform::Text> text_style;
    std::string html;

    Motion motion;
    /// The frames on which it is there. None means all.
    std::vector<Span> spans;
    /// The frame on which a nested symbol is held; 0 lets it run.
    Track held_frame;
    bool sync = false;
    /// A mere group of children, which move on the parent's own frames.
    bool shares_timeline = false;
    bool visible = true;
    bool touchable = true;
    /// The index of the sibling that it is cut to.
    std::optional<std::size_t> mask;

    bool present(int parent_frame) const;
    /// The nested symbol's frame when the parent decides it.
    int nested_frame(int parent_frame) const;
};

/// What all clips of one kind share. Each clip has only its own playhead and children.
struct Symbol {
    /// Empty for a symbol written out inside another.
    std::string name;
    std::string class_name;
    int frames = 1;
    std::vector<int> stops;
    bool flat = false;
    int step = 1;
    std::optional<Rect> bounds;
    std::vector<Element> elements;

    /// The frame whose pose is shown during `frame`.
    int posed_frame(int frame) const { return frame - (frame - 1) % step; }
    /// The whole of a frame as one figure.
    const platform::FigurePtr& pose(platform::Painter& painter, int frame) const;

private:
    mutable std::vector<platform::FigurePtr> poses_;
};

}  // namespace stage
