#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace host {

/// What the command line and the settings file say.
struct Options {
    std::filesystem::path data;
    /// Of what may be lost: the large bitmaps kept between starts.
    std::filesystem::path cache;
    platform::Size screen{640, 960};
    std::string compose_page = "https://twitter.com/intent/tweet";

    std::string service_host;
    int app_id = 0;
    std::string push_host;
    std::string project_number;
    std::string ad_click_host;
};

/// The command line wins over the settings file. Nothing when the player only asked for the help or the version,
/// which has been printed. Throws one line for a bad option.
std::optional<Options> read_options(int argc, const char* const* argv);

}  // namespace host
