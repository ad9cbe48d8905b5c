/*
 * Runs jobs on a fixed set of threads: `start` queues a job through `push`, a thread takes the
 * oldest one in `work`, and its result or exception reaches the caller through the future.
 */
#include "host/paint/paint_workers.h"

#include <algorithm>

namespace host {

unsigned PaintWorkers::spare_cores() {
    constexpr unsigned most = 3;
    const unsigned cores = std::thread::hardware_concurrency();
    // A count of 0, for unknown, gives one thread; 8 cores give 7, cut to 3.
    return std::clamp(cores > 1 ? cores - 1 : 1, 1U, most);
}

PaintWorkers::PaintWorkers(unsigned threads) {
    for (; threads > 0; --threads) threads_.emplace_back([this] { work(); });
}

PaintWorkers::~PaintWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PaintWorkers::push(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PaintWorkers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping alone ends no thread: each leaves only once the queue is empty, so queued
            // jobs still run.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace host
