/*
 * Keeps effects and tunes in two maps by name and advances their envelopes once a frame. `nowBGM_`
 * points into the tune map, whose entries keep their address when others are added. Pausing leaves
 * it set, so a tune can be resumed, while stopping clears it.
 */
#include "system/my_sound_manager.h"

#include <stdexcept>

#include "stage/stage.h"

namespace mewcrest {

MySoundManager::MySoundManager(stage::Stage& stage)
    : audio_(stage.platform().audio), envelopes_(stage.every_frame([this] {
          each(tunes_, &MySound::step);
          each(effects_, &MySound::step);
      })) {}

void MySoundManager::playBGM(std::string_view name) {
    // Looked up first, so an unknown name throws before the current tune is stopped.
    MySound& tune = named(tunes_, name);
    if (&tune == nowBGM_) return;
    stopBGM();
    nowBGM_ = &tune;
    tune.play();
}

void MySoundManager::stopBGM() {
    if (nowBGM_ != nullptr) nowBGM_->_stop();
    nowBGM_ = nullptr;
}

void MySoundManager::chudanBGM() {
    if (nowBGM_ != nullptr) nowBGM_->_chudan();
}

void MySoundManager::rePlayBGM() {
    if (nowBGM_ != nullptr) nowBGM_->_rePlay();
}

void MySoundManager::add(Registry& registry, const std::string& name, const MySound::Setup& setup, bool sugu) {
    if (name.empty()) return;
    // A name already present keeps its sound and setup, and `sugu` is then ignored.
    const auto [entry, added] = registry.try_emplace(name, audio_, setup);
    if (added && sugu) entry->second.load();
}

MySound& MySoundManager::named(Registry& registry, std::string_view name) {
    const auto found = registry.find(name);
    if (found == registry.end()) throw std::out_of_range("there is no sound \"" + std::string(name) + "\"");
    return found->second;
}

}  // namespace mewcrest
