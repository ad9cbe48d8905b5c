#include "host/desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "host/screen_option.h"
#include "platform/web_address.h"

namespace host {
namespace {

/// The game's folder in the one that `variable` names, or else in the usual one below the home folder.
std::filesystem::path user_folder(const char* variable, const char* usual) {
    const char* chosen = std::getenv(variable);
    if (chosen && chosen[0] == '/') return std::filesystem::path(chosen) / "mewcrest";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / usual / "mewcrest";
}

/// The game builds its addresses round a host, so a whole address in its place would fail without a word.
std::string check_host(const std::string& text) {
    return text.find_first_of("/ ") == std::string::npos ? "" : "\"" + text + "\" is not HOST or HOST:PORT";
}

std::string check_page(const std::string& text) {
    return platform::is_web_address(text) ? "" : "\"" + text + "\" is not an http or https address";
}

void add_service_options(CLI::App& app, Options& options) {
    app.option_defaults()->group("The app service (with no host, the game makes no connection and shows no ads)");
    app.add_option("--service", options.service_host, "The host of the ads, the share link and the install report")
        ->type_name("HOST[:PORT]")
        ->check(check_host);
    app.add_option("--app-id", options.app_id, "The game's number at that service")->type_name("N");
    app.add_option("--ad-click-host", options.ad_click_host, "The ad network's host that ads may pass through")
        ->type_name("HOST");
    app.add_option("--push-host", options.push_host, "The host that takes registrations for remote push")
        ->type_name("HOST[:PORT]")
        ->check(check_host);
    app.add_option("--project-number", options.project_number, "The game's number at the push service")
        ->type_name("DIGITS");
}

}  // namespace

std::optional<Options> read_options(int argc, const char* const* argv) {
    Options options;
    std::string data = user_folder("XDG_DATA_HOME", ".local/share");
    std::string cache = user_folder("XDG_CACHE_HOME", ".cache");

    CLI::App app("みゃおらん: find, feed and befriend the cats of a small island.", "mewcrest");
    app.get_formatter()->column_width(32);
    app.set_version_flag("--version", MEWCREST_VERSION, "Print the version and exit");
    app.set_config("--settings", user_folder("XDG_CONFIG_HOME", ".config") / "settings.ini",
                   "A file of these options, one a line, as in: screen = 640x1136")
        ->type_name("FILE");
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.add_option("--data", data, "The folder of the save and the photos")->type_name("DIR")->capture_default_str();
    app.add_option("--cache", cache, "The folder of the bitmaps kept to draw the next start faster")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.screen = parse_screen(text); },
           "The phone screen that the window stands for")
        ->type_name("WxH")
        ->default_str("640x960");
    app.add_option("--compose-page", options.compose_page, "The page that sharing opens; photos go to DIR/shared")
        ->type_name("URL")
        ->check(check_page)
        ->capture_default_str();
    add_service_options(app, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ConfigError& error) {
        throw std::runtime_error(app.get_config_ptr()->as<std::string>() + ": " + error.what());
    }
    options.data = data;
    options.cache = cache;
    return options;
}

}  // namespace host
