#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/stage.h"

// Looks at the display the way a player does: only at what is visible, and topmost first.
namespace drive {

using Nodes = std::vector<stage::Node*>;

Nodes visible_nodes(const stage::Stage& stage, const std::function<bool(stage::Node&)>& wanted);

/// `path` is names joined by dots. The last matches the object and the earlier ones its ancestors, with gaps allowed.
/// A name matches an instance name, a symbol name or a class name.
bool matches(const stage::Node& node, std::string_view path);

std::string path_of(const stage::Node& node);
/// Empty for an object that is no clip of a named symbol.
std::string symbol_of(const stage::Node& node);

/// A point of `display` at which a press lands on the object and `allowed` agrees, if there is one.
std::optional<stage::Point> touch_point(const stage::Node& node, const stage::Rect& display,
                                        const std::function<bool(stage::Point, stage::Node& hit)>& allowed);

}  // namespace drive
