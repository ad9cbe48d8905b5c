#pragma once

#include "game/panels/game_scene.h"

namespace mewcrest {

class name_pop;

/// Meeting a new cat: the discovery, its page in the notebook, the naming and the confirmation of the name.
class Registration : private UsesMain {
public:
    /// `input_pop` gives the scene's naming popup.
    Registration(GameScene& scene, std::function<name_pop&()> input_pop);

    /// The registration popup is opening. By now the cat's record has it as met, with its default name and its first
    /// fondness, and that has been flushed with the tutorial's checkpoint.
    stage::Signal<> registered;
    /// The player has closed the confirmation.
    stage::Signal<> finished;

    /// Brings out (dasu) the discovery, with its sound. `cat_at` is where the cat stands on the stage.
    void new_dasu_matome(int cat, stage::Point cat_at);
    /// Starts from the registration popup, for a cat that was registered before a restart.
    void resume(int cat);

private:
    /// Registers (touroku) the cat in its record.
    void albumTouroku();
    /// Opens the registration popup.
    void album_touroku();
    /// Puts the discovery's card where it covers neither the cat nor what stays on screen around it.
    void place_card(stage::Node& card, stage::Point cat_at) const;
    /// Opens the keyboard.
    void _coll_name();
    /// Shows the confirmation (kakunin) under the closing naming popup.
    void kakunin_tukuru();

    GameScene& scene_;
    std::function<name_pop&()> input_pop_;
    int cat_ = 0;
    stage::Handle on_named_;
    stage::Handle on_keyboard_gone_;
};

}  // namespace mewcrest
