#pragma once

#include "game/cats/neko.h"
#include "game/gifts/island_gift.h"
#include "game/island/befriending.h"
#include "lib/fondness.h"

namespace mewcrest {

class IslandNeko;
class ShimanaiScene;
class gohanTabeta;
class nekoHidariue;

/// What follows the cat's last bite, until it is time for it to leave. A friend drops a gift. Any other cat gains
/// fondness, which the result shows, may be celebrated as a new friend, and stays a little to show its mood.
class Meal : private UsesMain {
public:
    /// `send_off` is given the cat's gait.
    Meal(ShimanaiScene& scene, IslandNeko& cat, nekoHidariue& status, std::function<void(Action)> send_off);

    void finish(const Serving& serving);
    /// Shows the result of the tutorial's meal once more, which was stored before a restart.
    void resume(const Serving& serving);
    void step();

    /// Null until there has been a result.
    gohanTabeta* result() const { return gohan_tabeta_; }

private:
    void leave_gift();
    void after_gift();
    /// Makes (tukuru) the result.
    void tabeta_tukuru();
    void tabeta_back();
    void after_result();
    void show_mood();

    ShimanaiScene& scene_;
    IslandNeko& cat_;
    nekoHidariue& status_;
    std::function<void(Action)> send_off_;
    Befriending befriending_;
    IslandGift gift_;
    gohanTabeta* gohan_tabeta_ = nullptr;
    std::vector<stage::Handle> handles_;

    Serving serving_;
    /// This meal has befriended the cat.
    bool natuiteru_ = false;
    /// The last popup has gone, and the next step shows the mood.
    bool mood_due_ = false;
    /// These count only the frames in which the cat is free to move.
    Countdown by_the_gift_;
    Countdown in_its_mood_;
};

}  // namespace mewcrest
