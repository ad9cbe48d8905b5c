/*
 * Reads the command line, opens the desktop host, puts the game on its stage and runs it.
 */
#include "game/main.h"

#include <cstdlib>
#include <iostream>

#include "host/desktop/desktop_host.h"

int main(int argc, char** argv) {
    try {
        const auto options = host::read_options(argc, argv);
        // No options without an exception means there is nothing to run, which counts as success.
        if (!options) return EXIT_SUCCESS;

        host::DesktopHost desktop("みゃおらん", *options);
        const mewcrest::Settings settings{.domain = options->service_host,
                                          .appID = options->app_id,
                                          .push_domain = options->push_host,
                                          .google_project_id = options->project_number,
                                          .ad_click_host = options->ad_click_host};
        desktop.stage().root().emplace<mewcrest::Main>(desktop.stage(), settings);
        return desktop.run();
    } catch (const std::exception& error) {
        // The stack has unwound by now, so the host is already destroyed when the message is
        // printed.
        std::cerr << "mewcrest: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
