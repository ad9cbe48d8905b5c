/*
 * Ties names to C++ classes in a single call: the library learns which class to build for a
 * symbol, and the controller which scene class answers to each scene constant.
 */
#include "game/scenes.h"

#include "common/border_text.h"
#include "game/cats/neko_manager.h"
#include "game/guides.h"
#include "game/island/shimanai_scene.h"
#include "game/map/shi_map_scene.h"
#include "game/plaza/atsumaru_scene.h"
#include "game/title/start_scene.h"
#include "game/title/title_scene.h"

namespace mewcrest::scenes {

void register_all(SceneController& controller, stage::Library& library) {
    library.bind<BorderText>("BorderText");
    library.bind<StandIn>("StandIn");
    library.bind<AlignmentGuide>("AlignmentGuide");
    // TitleScene takes its child move_erea as a NekoManager, which relies on this binding.
    library.bind<NekoManager>("NekoManager");

    controller.registScence<StartScene>(splash);
    controller.registScence<TitleScene>(title);
    controller.registScence<ShiMapScene>(map);
    controller.registScence<ShimanaiScene>(island);
    controller.registScence<AtsumaruScene>(plaza);
}

}  // namespace mewcrest::scenes
