#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/paint/bitmap.h"

namespace host {

/// Threads that paint bitmaps while the window goes on with its frames, so that a dear one, such as a scene's
/// backdrop, holds no frame back.
class PaintWorkers {
public:
    /// As many threads as the machine has cores to spare, up to three, and at least one.
    static unsigned spare_cores();

    explicit PaintWorkers(unsigned threads);
    /// Runs the jobs that were started, and stops.
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    /// `job` runs on one of the threads, in the order started, and must touch nothing that others change meanwhile.
    std::future<std::shared_ptr<const Bitmap>> start(std::function<std::shared_ptr<const Bitmap>()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::shared_ptr<const Bitmap>()>> jobs_;
    bool stopping_ = false;
    /// Last, so that the threads start once the rest is made.
    std::vector<std::thread> threads_;
};

}  // namespace host
