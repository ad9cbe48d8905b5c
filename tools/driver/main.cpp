/*
 * Runs the driver as a process that reads commands from standard input and writes one reply line
 * for each. The options are parsed first, then a data folder is settled, and only then is the
 * driver built from both. The loop ends with the input, and an exception that reaches `main`
 * becomes one line on standard error and a failure status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/protocol.h"
#include "host/screen_option.h"
#include "host/storage/temporary_folder.h"

namespace {

// The parser keeps references into `options`, directly and through the callbacks, so `options`
// must outlive the parsing.
void add_options(CLI::App& app, drive::Options& options) {
    host::HeadlessOptions& host = options.host;
    app.add_option("--data", host.data, "The folder of the save and the photos; by default a temporary one")
        ->type_name("DIR");
    app.add_option("--assets", host.assets, "The folder of the assets")->type_name("DIR");
    app.add_option("--cache", host.cache, "A folder to keep large bitmaps in between runs; by default none")
        ->type_name("DIR");
    app.add_option("--seed", host.seed, "The seed of all chance")->type_name("N");
    app.add_option("--now", host.now, "The wall clock at the start, in milliseconds since 1970")->type_name("MS");
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { host.facts.screen = host::parse_screen(text); },
           "The phone's screen; by default 640x960")
        ->type_name("WxH");
    app.add_option("--scale", options.scale, "Pixels to the stage unit in pictures")
        ->type_name("K")
        ->check(CLI::Range(0.05, 8.0));
    app.add_option("--maker", host.facts.maker, "The device's maker, such as iOS or Android");
    app.add_option("--os", host.facts.os, "The device's operating system");
    // One value fills both the service's domain and the push host.
    app.add_option_function<std::string>(
           "--service", [&](const std::string& text) { options.settings.domain = options.settings.push_domain = text; },
           "The app service and push host to make real requests to")
        ->type_name("HOST:PORT");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        drive::Options options;
        CLI::App app("Plays みゃおらん without a window: one command a line in, one line of JSON out.",
                     "mewcrest-drive");
        add_options(app, options);
        // CLI11 throws `Success` for a request such as `--help`; `exit` prints the text and gives
        // the status. Bad options are other exceptions and go on to the outer handler.
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& request) {
            return app.exit(request);
        }

        // Declared before the driver so that it is destroyed after it: the folder must last as
        // long as the driver may use it. It stays empty when `--data` was given.
        std::optional<host::TemporaryFolder> scratch;
        if (options.host.data.empty()) options.host.data = scratch.emplace().path();
        drive::Driver driver(options);
        // `std::endl` flushes each reply, so a caller on a pipe can wait for it before sending the
        // next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(driver, line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "mewcrest-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
