#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// The single steps that saving is made of. One that fails throws `platform::FileError`, which names the file.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    /// True also when the answer cannot be had, so that a file is never taken for lost.
    virtual bool exists(const Path& path) const;
    virtual std::string read(const Path& path) const;
    /// Creates or empties the file and fills it. A failure may leave a part of `contents` in it.
    virtual void write(const Path& path, std::string_view contents);
    /// Waits until a file, or a folder's list of names, would survive a power cut.
    virtual void sync(const Path& path);
    virtual void rename(const Path& from, const Path& to);
    /// A file that is not there counts as removed.
    virtual void remove(const Path& path);
};

/// A disk that doesn't wait for the hardware, for throw-away data that is saved thousands of times.
class UnsyncedDisk : public Disk {
public:
    void sync(const Path&) override {}
};

}  // namespace host
