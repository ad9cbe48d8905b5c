#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"

namespace mewcrest {

/// A file in the game's private storage that holds byte arrays in AMF 3 encoding. Whatever fails throws
/// `platform::FileError`.
class MyFile {
public:
    MyFile(platform::Files& files, std::string fileName) : files_(files), name_(std::move(fileName)) {}

    /// Makes `bytes` the file's only value.
    void write_new(const platform::Bytes& bytes);
    /// Adds `bytes` as one more value.
    void write_append(const platform::Bytes& bytes);
    /// The first value, or nothing when there is no such file.
    std::optional<platform::Bytes> read() const;
    /// Removes the file if it is there.
    void _delete();
    bool exists() const { return files_.exists(name_); }

private:
    platform::Files& files_;
    std::string name_;
};

}  // namespace mewcrest
