#pragma once

#include "platform/push.h"

namespace host {

/// A desktop has no remote push.
class NoPush : public platform::Push {
public:
    std::vector<std::string> styles() const override { return {}; }
    void subscribe(Handlers /*handlers*/) override {}
    bool shows_permission_prompt() const override { return false; }
};

}  // namespace host
