/*
 * Runs programs for the tests and sets environment variables for a while. A Process sends its
 * program's output and errors to files in a scratch folder, from which they can be read at any
 * time; exit_code collects the status once and keeps it for later calls and for signal.
 */
#include "desktop/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

Process::Process(std::vector<std::string> command) {
    // One entry more than the command has, left null, as execvp needs an end mark.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    const std::string out = streams_.path() / "out";
    const std::string err = streams_.path() / "err";

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(err.c_str(), 0600), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp failed. _exit leaves without running the exit handlers copied from
    // the test.
    _exit(127);
}

Process::~Process() {
    // Asks first, waits, and kills only what is still running.
    signal(SIGTERM);
    exit_code();
    signal(SIGKILL);
}

std::string Process::first_line() const {
    if (!eventually([&] { return output().find('\n') != std::string::npos; })) {
        throw std::runtime_error("a program printed no line: " + errors());
    }
    return output().substr(0, output().find('\n'));
}

void Process::signal(int number) const {
    // Once the status is collected, the system may give the id to another process.
    if (!status_) kill(id_, number);
}

int Process::exit_code() {
    const bool ended = eventually([&] {
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    });
    return ended && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied, as setenv may invalidate the text that getenv points to.
    if (const char* before = std::getenv(name)) before_ = before;
    value ? setenv(name, value, 1) : unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
    before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_);
}
