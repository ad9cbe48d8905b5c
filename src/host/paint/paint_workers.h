#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace host {

/// Threads that paint while the window goes on with its frames, so that a dear bitmap, such as a scene's backdrop, or
/// the drawings of a scene just made, hold no frame back.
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
    template <typename Job>
    std::future<std::invoke_result_t<Job&>> start(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
        auto result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

private:
    void push(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    /// Last, so that the threads start once the rest is made.
    std::vector<std::thread> threads_;
};

}  // namespace host
