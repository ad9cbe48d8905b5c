#pragma once

#include "game/panels/game_scene.h"

namespace mewcrest {

class AlbumPop;
class name_pop;

/// A scene's cat notebook and its one naming popup. Each is made when it is first needed.
class NotebookHost : private UsesMain {
public:
    /// The frames of the notebook's closing on which a wide banner may come back.
    static constexpr int nearly_shut = 30;
    static constexpr int shut = 33;

    struct Setup {
        int banner_frame = shut;
        /// The back button waits until the notebook has finished opening.
        bool closes_only_when_standing = false;
    };

    /// Made with its scene, behind the curtain.
    NotebookHost(GameScene& scene, Setup setup);

    /// The player has given this cat another name, which is in its record.
    stage::Signal<int> renamed;

    /// Opens the notebook on its first page, under the header, with its sound, and stops the wide banner.
    void open();
    /// Shuts an open notebook from whatever page it shows, without a sound.
    void force_close();
    bool is_open() const;
    /// One frame of the name keyboard.
    void step();

    /// The naming popup.
    name_pop& input_pop();
    /// Opens it to give a cat another name.
    void rename(int cat);

private:
    AlbumPop& album_pop();
    void _album_back();

    GameScene& scene_;
    Setup setup_;
    AlbumPop* album_pop_ = nullptr;
    name_pop* input_pop_ = nullptr;
    stage::Handle on_renamed_;
};

}  // namespace mewcrest
