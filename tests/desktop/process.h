#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/eventually.h"
#include "support/scratch_folder.h"

/// A program that a test runs. It ends with the test at the latest.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string output() const { return streams_.read("out"); }
    std::string errors() const { return streams_.read("err"); }
    /// Waits for a whole first line of output, and returns it without its line break.
    std::string first_line() const;

    void signal(int number) const;
    /// Waits for the end. -1 for a program that was killed or does not end.
    int exit_code();

private:
    ScratchFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// Gives an environment variable a value, or with null none, for a while.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* name_;
    std::optional<std::string> before_;
};
