#pragma once

#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    /// Shows an http or https address in the system's browser. Anything else, and any failure, does nothing.
    virtual void open(const std::string& url) = 0;
};

}  // namespace platform
