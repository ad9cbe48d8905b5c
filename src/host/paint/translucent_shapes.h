#pragma once

namespace pugi {
class xml_node;
}

namespace host {

/// Gives each shape that is translucent as a whole a clip around its ink, and returns how many it clipped.
///
/// The renderer paints such a shape into a scratch surface as large as the clip in force, which is the whole
/// drawing, and then blends that in: a drawing full of faint shadows and glints costs a full-size blend for each.
/// With the clip, the scratch surface is only as large as the shape. No pixel changes, since the clip lies around
/// everything that the shape can cover, its stroke and mitres included.
int clip_translucent_shapes(pugi::xml_node root, pugi::xml_node defs);

}  // namespace host
