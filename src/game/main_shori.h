#pragma once

#include "stage/signal.h"

namespace mewcrest {

class Main;

/// The hub's handling (shori) of leaving the game, coming back and ending it.
class MainShori {
public:
    explicit MainShori(Main& main);

private:
    void _onDeactivateHandler();
    void _onActivate();
    void _chudan();
    /// After `chudan_sec` seconds away or more, the game goes back to the title.
    void _active(int chudan_sec);
    void _exit();
    void return_to_title();
    void resume_ads();
    void note_time();

    Main& main_;
    stage::Handle activating_;
    stage::Handle deactivating_;
    stage::Handle exiting_;
};

}  // namespace mewcrest
