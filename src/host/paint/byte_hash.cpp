/*
 * Mixes bytes into 64 bits: whole strides of 32 bytes run through four separate lanes, which are
 * folded together with the length, and the leftover words and single bytes follow in turn. An
 * input of 45 bytes takes one stride, one word and five bytes.
 */
#include "host/paint/byte_hash.h"

#include <array>
#include <bit>
#include <cstring>

namespace host {
namespace {

constexpr std::uint64_t odd_one = 0x9E3779B97F4A7C15U;
constexpr std::uint64_t odd_two = 0xD6E8FEB86659FD93U;
/// Words taken in at once: four lanes, mixed side by side, keep the processor busy.
constexpr std::size_t lanes = 4;

std::uint64_t word_at(const std::byte* at) {
    std::uint64_t word = 0;
    // `at` may lie at any address, so the word is copied out instead of read through a cast
    // pointer.
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint64_t mixed(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * odd_two, 31) * odd_one;
}

/// Spreads every bit of `value` over all the others.
std::uint64_t spread(std::uint64_t value) {
    value = (value ^ (value >> 32U)) * odd_two;
    value = (value ^ (value >> 29U)) * odd_one;
    return value ^ (value >> 32U);
}

}  // namespace

std::uint64_t hash_bytes(std::span<const std::byte> bytes, std::uint64_t seed) {
    std::array<std::uint64_t, lanes> lane{seed + odd_one, seed ^ odd_two, seed - odd_one, ~seed};
    const std::byte* at = bytes.data();
    const std::byte* const end = at + bytes.size();
    constexpr std::size_t stride = lanes * sizeof(std::uint64_t);
    for (; end - at >= static_cast<std::ptrdiff_t>(stride); at += stride) {
        for (std::size_t one = 0; one < lanes; ++one) lane[one] = mixed(lane[one], word_at(at + one * 8));
    }
    // Without the length, a last byte of 5 and a last word of value 5 would mix alike.
    std::uint64_t value = bytes.size() * odd_one;
    // Rotations by 0, 16, 32 and 48 bits tell the lanes apart.
    for (std::size_t one = 0; one < lanes; ++one) value = mixed(value ^ std::rotl(lane[one], int(one * 16)), lane[one]);
    for (; end - at >= 8; at += 8) value = mixed(value, word_at(at));
    for (; at < end; ++at) value = mixed(value, std::to_integer<std::uint64_t>(*at));
    return spread(value);
}

}  // namespace host
