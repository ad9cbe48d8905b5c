#pragma once

#include "stage/symbol.h"
#include "stage/value.h"

// Readers for the groups of fields that a child in a symbol file can have.
namespace stage {

/// Throws for a field that the format doesn't know, which is nearly always a slip of the pen.
void check_fields(const Value& definition);

Rect read_rect(const Value& list);
platform::Drawing read_drawing(const Value& child);
platform::Box read_box(const Value& child);
platform::Text read_text_style(const Value& child);
std::vector<Element::Span> read_spans(const Value& show);
/// `moving` is the child as its `keys` and `wave` see it.
void read_motion(const Value& child, const Value& moving, Element& element);

}  // namespace stage
