/*
 * Runs the renderer as a child process that reads its order from one memory file and writes the
 * page to another. The constructor starts it, done() polls it without waiting, and take() reads
 * the result after that. A process_ of 0 means that nothing is running, so a failed start counts
 * as done at once.
 */
#include "host/web/rendering.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace host {
namespace {

/// Returns 0 when it cannot be started.
pid_t start_renderer(std::FILE* input, std::FILE* output) {
    std::error_code ignored;
    // Found from the running executable, so the working directory does not matter.
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("mewcrest-page");
    const std::array<char*, 2> arguments{program.data(), nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copies made here stay open in the new program, although the memory files themselves are
    // marked close-on-exec.
    posix_spawn_file_actions_adddup2(&files, fileno(input), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, fileno(output), STDOUT_FILENO);
    // A page that breaks the renderer is only a failed load, and no matter for the player's console.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? process : 0;
}

}  // namespace

Rendering::File Rendering::memory_file() {
    return {fdopen(memfd_create("page", MFD_CLOEXEC), "w+"), std::fclose};
}

Rendering::Rendering(const PageOrder& order) {
    const File input = memory_file();
    if (!input || !result_) return;
    write(input.get(), order);
    // Writes out what is still buffered and moves back to the start. The child shares the file
    // position and would otherwise begin reading at the end.
    std::rewind(input.get());
    process_ = start_renderer(input.get(), result_.get());
}

Rendering::~Rendering() {
    if (done()) return;
    kill(process_, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(process_, nullptr, 0);
}

bool Rendering::done() {
    // waitpid gives 0 while the process runs. Once it is collected its number may be reused, so it
    // is forgotten at once and the destructor cannot kill a stranger.
    if (process_ != 0 && waitpid(process_, nullptr, WNOHANG) != 0) process_ = 0;
    return process_ == 0;
}

std::optional<Page> Rendering::take() {
    if (!result_) return std::nullopt;
    try {
        // The child's writing has moved the shared position to the end of the page.
        std::rewind(result_.get());
        return read_page(result_.get());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace host
