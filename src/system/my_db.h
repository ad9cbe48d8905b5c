#pragma once

#include "platform/http.h"
#include "platform/platform.h"

namespace mewcrest {

class SaveStore;

/// The install report, which tells the app service that the game has been installed.
class MyDB {
public:
    explicit MyDB(platform::Platform& platform) : platform_(platform) {}

    /// Sends the report and returns at once. A reply marks `so`; after a failure it stays unmarked, for the next
    /// start to try again. `os` is 1 on iOS, else 2.
    void _install(const std::string& domain, const std::string& appPrefix, SaveStore& so, int os);

private:
    platform::Platform& platform_;
    std::unique_ptr<platform::HttpRequest> myLoader_;
};

}  // namespace mewcrest
