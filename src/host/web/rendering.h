#pragma once

#include <sys/types.h>

#include "host/web/page.h"

namespace host {

/// One page being laid out and painted, until this is destroyed. The work is done by the program `mewcrest-page`,
/// which lies beside the game's: a page from the network can then hang or crash only that.
class Rendering {
public:
    explicit Rendering(const PageOrder& order);
    ~Rendering();
    Rendering(const Rendering&) = delete;
    Rendering& operator=(const Rendering&) = delete;

    bool done();
    /// Once it is done: the page, or nothing if that was too much for the renderer.
    std::optional<Page> take();

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    static File memory_file();

    File result_ = memory_file();
    /// 0 once the process has ended.
    pid_t process_ = 0;
};

}  // namespace host
