#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Files in the game's private storage, by plain name. An operation that fails throws `FileError` and leaves the
/// file as it was.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(std::string_view name) const = 0;
    virtual Bytes read(std::string_view name) const = 0;
    virtual void write(std::string_view name, const Bytes& contents) = 0;
    virtual void append(std::string_view name, const Bytes& more) = 0;
    virtual void remove(std::string_view name) = 0;
};

}  // namespace platform
