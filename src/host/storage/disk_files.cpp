/*
 * Passes the calls on to the data folder by name, and converts between bytes and strings on the
 * way.
 */
#include "host/storage/disk_files.h"

#include <string>

namespace host {

bool DiskFiles::exists(std::string_view name) const {
    return folder_.exists(name);
}

platform::Bytes DiskFiles::read(std::string_view name) const {
    const std::string contents = folder_.read(name);
    return {contents.begin(), contents.end()};
}

void DiskFiles::write(std::string_view name, const platform::Bytes& contents) {
    folder_.replace(name, std::string(contents.begin(), contents.end()));
}

void DiskFiles::append(std::string_view name, const platform::Bytes& more) {
    // A missing file counts as empty. The whole file is read and replaced, so an append costs more
    // as the file grows.
    std::string contents = folder_.exists(name) ? folder_.read(name) : std::string();
    folder_.replace(name, contents.append(more.begin(), more.end()));
}

void DiskFiles::remove(std::string_view name) {
    folder_.remove(name);
}

}  // namespace host
