/*
 * Reads three kinds of time: whole milliseconds since the epoch, milliseconds on a steady counter,
 * and the local calendar date. The counter is unaffected when the system's time is set.
 */
#include "host/desktop/system_clock.h"

#include <ctime>

namespace host {

namespace chrono = std::chrono;

double SystemClock::now() const {
    const auto since_epoch = chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(chrono::floor<chrono::milliseconds>(since_epoch).count());
}

double SystemClock::counter() const {
    return chrono::duration<double, std::milli>(chrono::steady_clock::now() - start_).count();
}

platform::Date SystemClock::today() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm` counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace host
