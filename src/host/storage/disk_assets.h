#pragma once

#include <filesystem>

#include "platform/assets.h"

namespace host {

/// The assets, as files below one folder.
class DiskAssets : public platform::Assets {
public:
    /// Throws `AssetError` when there is no such folder.
    explicit DiskAssets(std::filesystem::path root);

    std::string read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view folder) const override;

private:
    std::filesystem::path root_;
};

/// The assets that were installed with the running program, or else those of the source tree it was built from.
std::filesystem::path find_assets();

}  // namespace host
