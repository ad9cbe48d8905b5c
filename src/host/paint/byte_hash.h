#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace host {

/// A fast 64-bit fingerprint of bytes, such as a file's or a drawing's: several gigabytes a second, where
/// `platform::Hash`, which mixes a value at a time, takes far longer over a large bitmap. `seed` chains one piece on
/// to the fingerprint of those before it.
std::uint64_t hash_bytes(std::span<const std::byte> bytes, std::uint64_t seed = 0);

inline std::uint64_t hash_bytes(std::string_view text, std::uint64_t seed = 0) {
    return hash_bytes(std::as_bytes(std::span(text.data(), text.size())), seed);
}

}  // namespace host
