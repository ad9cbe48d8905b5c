/*
 * Turns the command line into an `Options` value for the driver. Each option is bound to a field
 * of a local `Options`, parsing fills those fields, and the finished value is returned after the
 * parser has done its work. A validator made here checks the picture scale.
 */
#include "driver/options.h"

#include <CLI/CLI.hpp>

#include "host/screen_option.h"

namespace drive {
namespace {

/// A number from `min` to `max`. (CLI::Range lets NaN through, since NaN is neither below nor above anything.)
CLI::Validator between(double min, double max) {
    // The text serves twice, as the description in the help and as the end of the error message.
    // The lambda captures it as a string, and the limits by value, because the validator outlives
    // this call.
    std::ostringstream range;
    range << "from " << min << " to " << max;
    return {[=, range = range.str()](const std::string& text) {
                double value = 0;
                // An empty string tells CLI11 that the value is fine. With limits 0.05 and 8, the
                // text 9 gives: "9" is not a number from 0.05 to 8. Text that does not convert
                // fails before `value` is compared.
                const bool inside = CLI::detail::lexical_cast(text, value) && value >= min && value <= max;
                return inside ? std::string() : "\"" + text + "\" is not a number " + range;
            },
            range.str()};
}

void add_options(CLI::App& app, Options& options) {
    host::HeadlessOptions& host = options.host;
    app.add_option("--data", host.data, "The folder of the save and the photos; by default a temporary one")
        ->type_name("DIR");
    app.add_option("--assets", host.assets, "The folder of the assets")->type_name("DIR");
    app.add_option("--cache", host.cache, "The folder of the bitmaps kept between runs, as the window keeps them")
        ->type_name("DIR");
    app.add_option("--seed", host.seed, "The seed of all chance")->type_name("N");
    app.add_option("--now", host.now, "The wall clock at the start, in milliseconds since 1970")->type_name("MS");
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { host.facts.screen = host::parse_screen(text); },
           "The phone's screen; by default 640x960")
        ->type_name("WxH");
    app.add_option("--scale", options.scale, "Pixels to the stage unit in pictures")
        ->type_name("K")
        ->check(between(0.05, 8.0));
    app.add_option("--maker", host.facts.maker, "The device's maker, such as iOS or Android");
    app.add_option("--os", host.facts.os, "The device's operating system");
    // Sets two fields from one argument, which a plain binding could not do.
    app.add_option_function<std::string>(
           "--service", [&](const std::string& text) { options.settings.domain = options.settings.push_domain = text; },
           "The app service and push host to make real requests to")
        ->type_name("HOST:PORT");
}

}  // namespace

// `options` is declared before `app`, which holds references to it until the end of the function.
// Parse errors other than `Success` pass through to the caller.
std::optional<Options> read_options(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Plays みゃおらん without a window: one command a line in, one line of JSON out.", "mewcrest-drive");
    add_options(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Called for its printing; the status it returns is not needed, as the empty result
        // already tells the caller to stop.
        app.exit(request);
        return std::nullopt;
    }
    return options;
}

}  // namespace drive
