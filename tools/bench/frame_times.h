#pragma once

#include <benchmark/benchmark.h>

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

/// How long `work` takes, in milliseconds.
template <typename Work>
double timed(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return ms_since(start);
}

/// The times of single frames, reported as the median and the 99th percentile, in milliseconds and in frame copies.
class FrameTimes {
public:
    /// Runs one frame, times it, and tells the benchmark how long it took.
    template <typename Frame>
    void time(benchmark::State& state, Frame&& frame) {
        const double ms = timed(frame);
        state.SetIterationTime(ms / 1000);
        times_.push_back(ms);
    }
    /// Only keeps the time of a frame.
    void add(double ms) { times_.push_back(ms); }

    double mean() const;

    /// The share `fraction` of frames took at most this long.
    double percentile(double fraction) const;
    /// Sets the counters, with the copy timed now, in the same run.
    void report(benchmark::State& state) const;

private:
    std::vector<double> times_;
};

}  // namespace bench
