#pragma once

#include "stage/signal.h"

namespace host {

/// Callbacks that wait for the stage's next delivery of completions.
class Completions {
public:
    /// Dropping the handle takes the callback back.
    stage::Handle post(std::function<void()> callback) { return waiting_.connect(std::move(callback)); }
    bool pending() const { return waiting_.has_listeners(); }
    /// What the callbacks post in turn waits for the next delivery.
    void deliver() { std::exchange(waiting_, {}).emit(); }

private:
    stage::Signal<> waiting_;
};

}  // namespace host
