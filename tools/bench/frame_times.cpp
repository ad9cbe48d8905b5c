/*
 * Measures a plain copy of one frame and sums up recorded frame times against it. report() times
 * the copy in the same run and divides the median and 99th percentile by it, which gives figures
 * that compare better between machines than milliseconds.
 */
#include "bench/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace bench {
namespace {

// Takes a copy because nth_element reorders it. The list must not be empty; with an even count the
// upper of the two middle values is returned, so 64 times give the one at index 32.
double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

double frame_copy_ms() {
    constexpr int copies = 64;
    const std::size_t pixels = std::size_t{frame_width} * frame_height;
    std::vector<std::uint32_t> from(pixels, 0xFFF7F3E6);
    std::vector<std::uint32_t> to(pixels, 0);
    std::vector<double> times;
    for (int copy = 0; copy < copies; ++copy) {
        from[copy] = static_cast<std::uint32_t>(copy);
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), pixels * sizeof(std::uint32_t));
        // Makes the compiler carry out the copy's writes before the clock is read.
        benchmark::ClobberMemory();
        times.push_back(ms_since(start));
        benchmark::DoNotOptimize(to.data());
    }
    return median(std::move(times));
}

double FrameTimes::mean() const {
    return times_.empty() ? 0 : std::accumulate(times_.begin(), times_.end(), 0.0) / static_cast<double>(times_.size());
}

double FrameTimes::percentile(std::vector<double> times, double fraction) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    // Nearest rank, counted from zero: for 200 times and 0.99 it is 198 - 1 = 197, for 24 times it
    // is 23, the slowest.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(times.size()))) - 1;
    return times[std::min(rank, times.size() - 1)];
}

void FrameTimes::report(benchmark::State& state) const {
    const double copy = frame_copy_ms();
    const double middle = percentile(0.5);
    const double slow = percentile(0.99);
    state.counters["median_ms"] = middle;
    state.counters["p99_ms"] = slow;
    state.counters["copy_ms"] = copy;
    state.counters["median_copies"] = middle / copy;
    state.counters["p99_copies"] = slow / copy;
    state.counters["median_cpu_ms"] = percentile(cpu_times_, 0.5);
    state.counters["p99_cpu_ms"] = percentile(cpu_times_, 0.99);
}

}  // namespace bench
