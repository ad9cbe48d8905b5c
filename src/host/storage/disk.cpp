/*
 * Does the steps of saving with POSIX calls and turns a failed one into a `platform::FileError`
 * with the system's reason. An open file is held in a Descriptor, so an exception closes it too.
 */
#include "host/storage/disk.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "host/storage/descriptor.h"
#include "platform/files.h"

namespace host {
namespace {

[[noreturn]] void fail(const char* action, const Disk::Path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw platform::FileError(std::string("cannot ") + action + " " + path.string() + ": " + reason);
}

}  // namespace

bool Disk::exists(const Path& path) const {
    // ENOENT alone means no: a file in a folder that may not be searched (EACCES) still counts as
    // there.
    return ::access(path.c_str(), F_OK) == 0 || errno != ENOENT;
}

std::string Disk::read(const Path& path) const {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) fail("read", path);

    std::string contents;
    std::array<char, 16384> block;
    // A count of 0 is the end of the file. After a signal (EINTR) the call is made again.
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count > 0) contents.append(block.data(), count);
        if (count < 0 && errno != EINTR) fail("read", path);
    }
    return contents;
}

void Disk::write(const Path& path, std::string_view contents) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.valid()) fail("write", path);

    while (!contents.empty()) {
        const ssize_t count = ::write(file.get(), contents.data(), contents.size());
        // One call may take less than it was given: 10 of 25 bytes leaves 15 for the next round.
        if (count > 0) contents.remove_prefix(count);
        if (count < 0 && errno != EINTR) fail("write", path);
    }
}

void Disk::sync(const Path& path) {
    // Reading rights are enough for fsync, and a folder cannot be opened for writing.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid() || ::fsync(file.get()) != 0) fail("sync", path);
}

void Disk::rename(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) fail("rename", from);
}

void Disk::remove(const Path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path);
}

}  // namespace host
