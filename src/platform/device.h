#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

struct DeviceFacts {
    std::string maker = "Linux";
    std::string os = "Linux";
    Size screen{640, 960};
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual void keep_awake() = 0;
    /// The bytes of memory that the game holds.
    virtual std::size_t memory_in_use() const = 0;
    /// Ends the game once the running handler has returned.
    virtual void exit(int code) = 0;
};

}  // namespace platform
