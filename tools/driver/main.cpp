#include <iostream>

#include "driver/options.h"
#include "driver/protocol.h"
#include "host/storage/temporary_folder.h"

int main(int argc, char** argv) {
    try {
        std::optional<drive::Options> options = drive::read_options(argc, argv);
        if (!options) return EXIT_SUCCESS;

        std::optional<host::TemporaryFolder> scratch;
        if (options->host.data.empty()) options->host.data = scratch.emplace().path();
        drive::Driver driver(*options);
        for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(driver, line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "mewcrest-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
