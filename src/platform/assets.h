#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An asset is missing or malformed. The message names it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files that come with the game, by paths such as "tables/neko_txt.txt".
class Assets {
public:
    virtual ~Assets() = default;

    /// Throws `AssetError` when there is no such file.
    virtual std::string read(std::string_view path) const = 0;
    /// The paths of all files below `folder`, sorted.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;
};

}  // namespace platform
