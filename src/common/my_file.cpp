#include "common/my_file.h"

namespace mewcrest {
namespace {

using platform::Bytes;

// A byte array is its marker, a header and the bytes. The header is twice the length plus one, in up to three groups
// of seven bits that each say whether more follows, and then one group of eight.
constexpr std::uint8_t byte_array_marker = 0x0C;
constexpr std::uint8_t more_follows = 0x80;
constexpr std::uint8_t seven_bits = 0x7F;
constexpr int short_groups = 3;
constexpr std::size_t longest = (1U << 28U) - 1;

Bytes encode(const Bytes& bytes, const std::string& name) {
    if (bytes.size() > longest) throw platform::FileError(name + ": too long for an AMF 3 byte array");
    const std::size_t header = bytes.size() * 2 + 1;
    const int last_bits = header >> (7 * short_groups) == 0 ? 7 : 8;
    const std::size_t high = header >> last_bits;

    Bytes value{byte_array_marker};
    for (int shift = 7 * (short_groups - 1); shift >= 0; shift -= 7) {
        if (high >> shift != 0 || last_bits == 8) value.push_back(more_follows | ((high >> shift) & seven_bits));
    }
    value.push_back(header & ((1U << last_bits) - 1));
    value.insert(value.end(), bytes.begin(), bytes.end());
    return value;
}

Bytes decode(const Bytes& file, const std::string& name) {
    const auto require = [&](bool sound) {
        if (!sound) throw platform::FileError(name + ": not an AMF 3 byte array");
    };
    auto at = file.begin();
    const auto next = [&] {
        require(at != file.end());
        return *at++;
    };

    require(next() == byte_array_marker);
    std::ptrdiff_t header = 0;
    bool more = true;
    for (int group = 0; more && group < short_groups; ++group) {
        const std::uint8_t byte = next();
        header = header << 7 | (byte & seven_bits);
        more = (byte & more_follows) != 0;
    }
    if (more) header = header << 8 | next();

    // An even header refers to an earlier value, and the first value has none.
    require(header % 2 == 1 && header / 2 <= file.end() - at);
    return {at, at + header / 2};
}

}  // namespace

void MyFile::write_new(const Bytes& bytes) {
    files_.write(name_, encode(bytes, name_));
}

void MyFile::write_append(const Bytes& bytes) {
    files_.append(name_, encode(bytes, name_));
}

std::optional<Bytes> MyFile::read() const {
    if (!exists()) return std::nullopt;
    return decode(files_.read(name_), name_);
}

void MyFile::_delete() {
    if (exists()) files_.remove(name_);
}

}  // namespace mewcrest
