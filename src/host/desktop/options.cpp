#include "host/desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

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

/// More than any settings file holds, so that an endless one such as /dev/zero is refused rather than read for ever.
constexpr std::streamsize longest_settings = 64 * 1024;

/// Opening a pipe or a socket could wait for ever, so the settings come only from what can be read to its end.
std::string check_settings_file(const std::string& path) {
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::status(path, unknown).type();
    const bool waits = type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket;
    return waits ? path + " is a pipe or a socket, not a file" : "";
}

/// The settings file, read as CLI11 reads it but for two things: it is bounded, and an option that takes one value
/// takes the whole rest of its line. A file is written by hand, so a folder with a space in it needs no quotes.
class SettingsFile : public CLI::ConfigBase {
public:
    explicit SettingsFile(const CLI::App& app) : app_(app) {}

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::string text(longest_settings + 1, '\0');
        input.read(text.data(), longest_settings + 1);
        if (input.gcount() > longest_settings) throw CLI::ConfigError("more than 64 KiB, too long for a settings file");
        text.resize(input.gcount());

        std::istringstream lines(text);
        std::ostringstream whole;
        for (std::string line; std::getline(lines, line);) whole << quote_value(line) << '\n';
        std::istringstream quoted(whole.str());
        return ConfigBase::from_config(quoted);
    }

private:
    /// `line` with quotes round its value, where that is the value of an option that takes one and has none yet.
    std::string quote_value(const std::string& line) const {
        const std::size_t equals = line.find(valueDelimiter);
        if (equals == std::string::npos) return line;
        const std::string name = CLI::detail::trim_copy(line.substr(0, equals));
        const CLI::Option* option = app_.get_option_no_throw("--" + name);
        if (!option || option->get_items_expected_max() != 1) return line;

        // As everywhere in the file, a comment starts at its mark.
        std::string value = line.substr(equals + 1, line.find(commentChar, equals) - equals - 1);
        CLI::detail::trim(value);
        if (value.empty() || value.find_first_of("[\"'") == 0) return line;
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        if (value.find(quote) != std::string::npos) return line;  // It has both kinds: CLI11 reads it as ever.
        return name + valueDelimiter + quote + value + quote;
    }

    const CLI::App& app_;
};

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
        ->type_name("FILE")
        ->check(check_settings_file);
    app.config_formatter(std::make_shared<SettingsFile>(app));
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
