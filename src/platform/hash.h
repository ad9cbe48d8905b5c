#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/figure.h"

namespace platform {

/// A 64-bit fingerprint of what a picture shows. Numbers too close to tell apart on screen count as equal.
class Hash {
public:
    template <typename... Values>
    Hash& add(const Values&... values) {
        (mix(values), ...);
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    template <typename Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    void mix(Whole whole) {
        state_ = (state_ ^ static_cast<std::uint64_t>(whole)) * 0x9E3779B97F4A7C15U;
        state_ ^= state_ >> 29U;
    }
    void mix(double real) { mix(std::llround(real * 4096)); }
    void mix(const std::string& text) {
        mix(text.size());
        for (const char letter : text) mix(letter);
    }
    void mix(const Rect& r) { add(r.left, r.top, r.width, r.height); }
    void mix(const Matrix& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    void mix(const Tint& t) { add(t.multiplier, t.offset, t.alpha); }

    std::uint64_t state_ = 0xCBF29CE484222325U;
};

}  // namespace platform
