#pragma once

#include "system/scene_controller.h"

/// The game's five scenes, for `SceneController::toScene`.
namespace mewcrest::scenes {

inline constexpr SceneClass splash = "StartScene";
inline constexpr SceneClass title = "TitleScene";
inline constexpr SceneClass map = "ShiMapScene";
inline constexpr SceneClass island = "ShimanaiScene";
inline constexpr SceneClass plaza = "AtsumaruScene";

/// Registers the scenes, and binds the classes that symbols ask for by name.
void register_all(SceneController& controller, stage::Library& library);

}  // namespace mewcrest::scenes
