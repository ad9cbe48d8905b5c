#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <vector>

namespace bench {

/// The window's size in pixels: a 640×960 phone at scale 2.
inline constexpr int frame_width = 1280;
inline constexpr int frame_height = 1920;
/// 24 frames a second.
inline constexpr double frame_budget_ms = 1000.0 / 24;

/// The time of one plain copy of a whole frame of ARGB pixels, in milliseconds: the median of many.
double frame_copy_ms();

/// Milliseconds since `start`.
inline double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that the process has used so far, all its threads counted, in milliseconds.
inline double cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// How long a piece of work took by the clock, and how much processor time it used: a saving shows in both, work
/// only moved to other threads in the clock's alone.
struct Took {
    double wall_ms = 0;
    double cpu_ms = 0;
};

template <typename Work>
Took took(Work&& work) {
    const double cpu_start = cpu_ms();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall = ms_since(start);
    return {wall, cpu_ms() - cpu_start};
}

/// How long `work` takes, in milliseconds.
template <typename Work>
double timed(Work&& work) {
    return took(work).wall_ms;
}

/// The times of single frames, reported as the median and the 99th percentile, in milliseconds and in frame copies,
/// and the processor time that the same frames used.
class FrameTimes {
public:
    /// Runs one frame, times it, and tells the benchmark how long it took.
    template <typename Frame>
    void time(benchmark::State& state, Frame&& frame) {
        const Took frame_took = took(frame);
        state.SetIterationTime(frame_took.wall_ms / 1000);
        add(frame_took);
    }
    /// Only keeps the times of a frame.
    void add(const Took& frame_took) {
        times_.push_back(frame_took.wall_ms);
        cpu_times_.push_back(frame_took.cpu_ms);
    }

    double mean() const;

    /// The share `fraction` of frames took at most this long.
    double percentile(double fraction) const { return percentile(times_, fraction); }
    /// Sets the counters, with the copy timed now, in the same run.
    void report(benchmark::State& state) const;

private:
    static double percentile(std::vector<double> times, double fraction);

    std::vector<double> times_;
    std::vector<double> cpu_times_;
};

}  // namespace bench
