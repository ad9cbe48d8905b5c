#pragma once

namespace pugi {
class xml_node;
}

namespace host {

/// How far, in the drawing's units, the clips lie beyond all that their shapes' strokes can reach.
inline constexpr double translucent_rim = 8;
/// The clipped drawing paints as the drawing does at this many pixels to the unit or more: the rim then holds all
/// that antialiasing adds round a shape, which is less than two pixels.
inline constexpr double smallest_clipped_scale = 2 / translucent_rim;

/// Gives each shape that is translucent as a whole a clip round its ink, and returns how many it clipped.
///
/// The renderer paints such a shape into a scratch surface as large as the clip in force, which is the whole
/// drawing, and then blends that in: a drawing full of faint shadows and glints costs a full-size blend for each.
/// With the clip, the scratch surface is only as large as the shape. At `smallest_clipped_scale` or more no pixel
/// changes, since the clip lies round everything that the shape can cover, its stroke and mitres included.
int clip_translucent_shapes(pugi::xml_node root, pugi::xml_node defs);

}  // namespace host
