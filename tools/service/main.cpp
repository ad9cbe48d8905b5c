#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "service/service.h"

int main(int argc, char** argv) {
    using service::Fault;
    // Serves both to check `--fault` and to look up its value, so `at` below finds every name that
    // passed the check.
    const std::map<std::string, Fault> faults{
        {"none", Fault::none},   {"error", Fault::error}, {"missing", Fault::missing},    {"drop", Fault::drop},
        {"stall", Fault::stall}, {"huge", Fault::huge},   {"malformed", Fault::malformed}};
    try {
        int port = 8024;
        std::string fault = "none";
        std::string faulty_paths;
        CLI::App app("A stand-in for みゃおらん's app service, with sample ads. It prints its HOST:PORT.",
                     "mewcrest-service");
        app.add_option("--port", port, "On this machine only; 0 is any free one")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
        app.add_option("--fault", fault, "What goes wrong")->check(CLI::IsMember(faults));
        app.add_option("--on", faulty_paths, "Only the paths that contain this have the fault")->type_name("TEXT");
        // The macro returns from `main` itself, with CLI11's status, for help as well as for a bad
        // option.
        CLI11_PARSE(app, argc, argv);

        service::Service service(port);
        service.set_fault(faults.at(fault), faulty_paths);
        // Must be flushed before the wait: with port 0, this line is how a caller learns which
        // port was taken.
        std::cout << service.host() << std::endl;
        pause();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "mewcrest-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
