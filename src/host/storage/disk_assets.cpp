/*
 * Reads and lists assets below a root folder that the constructor has checked, and works out which
 * root to use. Paths are relative to that root on the way in and out, so what list() returns can
 * be passed to read().
 */
#include "host/storage/disk_assets.h"

#include <algorithm>
#include <utility>

#include "host/storage/disk.h"
#include "platform/files.h"

namespace host {

namespace fs = std::filesystem;

DiskAssets::DiskAssets(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    if (!fs::is_directory(root_, error)) throw platform::AssetError("no assets in " + root_.string());
}

std::string DiskAssets::read(std::string_view path) const {
    try {
        return Disk().read(root_ / path);
    } catch (const platform::FileError& error) {
        throw platform::AssetError(error.what());
    }
}

std::vector<std::string> DiskAssets::list(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code no_such_folder;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root_ / folder, no_such_folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root_).generic_string());
    }
    // Folders are walked in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

fs::path find_assets() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path installed = (program.parent_path() / MEWCREST_INSTALLED_ASSETS).lexically_normal();
    // `error` is looked at first, since a link that could not be read leaves `program` empty.
    return !error && fs::is_directory(installed, error) ? installed : fs::path(MEWCREST_SOURCE_ASSETS);
}

}  // namespace host
