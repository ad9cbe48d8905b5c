/*
 * Keeps painted bitmaps on disk, each in a file made of a header, the raw pixels and a checksum
 * over both. keep() only queues a job; one writer thread takes the jobs in order, writes each file
 * and trims the folder to its bound, least recently used first. read() works on the caller's
 * thread and takes a file only if its header, size and checksum all agree. The mutex guards the
 * queue and the two flags closing_ and writing_, and is not held during disk work.
 */
#include "host/paint/bitmap_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <span>

#include "host/paint/byte_hash.h"
#include "host/storage/descriptor.h"
#include "platform/hash.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view magic = "mewcrest bitmap\n";
/// A side longer than this is no bitmap of ours, whatever a damaged file claims.
constexpr int longest_side = 16384;

/// The header's fields, one after the other, as they lie in memory.
class Fields {
public:
    // Values go in one by one as raw bytes, with no padding between them and no change of byte
    // order, so a file suits only programs with the same layout of numbers.
    template <typename Value>
    void put(const Value& value) {
        std::array<char, sizeof(Value)> bytes{};
        std::memcpy(bytes.data(), &value, sizeof(Value));
        text_.append(bytes.data(), bytes.size());
    }
    void put_text(std::string_view text) { text_.append(text); }

    std::string& text() { return text_; }

private:
    std::string text_;
};

/// Reads fields back from a header, as `Fields` wrote them.
class Reading {
public:
    explicit Reading(std::string_view text) : rest_(text) {}

    template <typename Value>
    Value get() {
        // The text must still hold a whole Value: take() returns less at the end, but the copy is
        // always of the full size. read() sees to this by reading a complete header first.
        Value value{};
        std::memcpy(&value, take(sizeof(Value)).data(), sizeof(Value));
        return value;
    }
    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        // Drops what was taken, not `length`, since a view must not be shortened by more than it
        // holds.
        rest_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view rest_;
};

struct Header {
    std::uint32_t format = 0;
    std::uint64_t pose = 0;
    std::uint64_t drawings = 0;
    platform::Size size;
    platform::Point offset;
    bool opaque = false;
    // A view into the writer's string or the text that was parsed, which must outlive the header.
    std::string_view libraries;
};

/// Magic, format, the key in full, the size, the offset and the opaque flag.
std::string header_text(const Header& header) {
    Fields fields;
    fields.put_text(magic);
    fields.put(header.format);
    // The length goes among the fixed fields and the text itself comes last, so every number has
    // the same place in every file. read_header() must take the fields in exactly this order.
    fields.put(static_cast<std::uint32_t>(header.libraries.size()));
    fields.put(header.pose);
    fields.put(header.drawings);
    fields.put(header.size.width);
    fields.put(header.size.height);
    fields.put(header.offset.x);
    fields.put(header.offset.y);
    fields.put(static_cast<std::uint64_t>(header.opaque));
    fields.put_text(header.libraries);
    return std::move(fields.text());
}

/// Nothing when the text is not such a header.
std::optional<Header> read_header(std::string_view text) {
    Reading reading(text);
    if (reading.take(magic.size()) != magic) return std::nullopt;
    Header header;
    header.format = reading.get<std::uint32_t>();
    const auto libraries_size = reading.get<std::uint32_t>();
    header.pose = reading.get<std::uint64_t>();
    header.drawings = reading.get<std::uint64_t>();
    header.size.width = reading.get<int>();
    header.size.height = reading.get<int>();
    header.offset.x = reading.get<double>();
    header.offset.y = reading.get<double>();
    header.opaque = reading.get<std::uint64_t>() != 0;
    header.libraries = reading.take(libraries_size);
    return header;
}

/// The header's length for `libraries`.
std::size_t header_size(std::string_view libraries) {
    // Only `libraries` varies in length, so a header of zeros measures the same as a real one: 72
    // bytes for the rest, plus the text.
    return header_text({.libraries = libraries}).size();
}

/// The checksum is taken a piece at a time, each piece as it is read, while it is still in the processor's cache.
constexpr std::size_t piece = std::size_t{1} << 20U;

// The last piece may be shorter; `at` must not lie beyond the end.
template <typename Byte>
std::span<Byte> piece_at(std::span<Byte> bytes, std::size_t at) {
    return bytes.subspan(at, std::min(piece, bytes.size() - at));
}

// Each piece's hash is the seed of the next, so 2.5 MiB takes three calls. read() cuts its pixels
// the same way, and the two must stay alike.
std::uint64_t checksum_of(std::span<const std::byte> bytes, std::uint64_t checksum) {
    for (std::size_t at = 0; at < bytes.size(); at += piece) checksum = hash_bytes(piece_at(bytes, at), checksum);
    return checksum;
}

/// Room for `count` pixels, in huge pages where the system has them. A fresh block of many megabytes costs a page
/// fault for each 4 KB of it, which took longer than reading the file.
std::vector<std::uint32_t> room_for(std::size_t count) {
    std::vector<std::uint32_t> pixels;
    // Reserving does not write to the block, so the advice below comes before resize() first
    // touches its pages and has them brought in.
    pixels.reserve(count);
    constexpr std::size_t huge_page = std::size_t{2} << 20U;
    auto* const start = reinterpret_cast<char*>(pixels.data());
    const std::size_t into_page = reinterpret_cast<std::uintptr_t>(start) % huge_page;
    // Moves up to the next 2 MiB boundary: a block that starts 0.5 MiB past one is advised from
    // 1.5 MiB on. In a small block this can lie beyond the end, so the difference below is
    // compared as a signed number.
    char* const from = start + (into_page == 0 ? 0 : huge_page - into_page);
    char* const end = start + count * sizeof(std::uint32_t);
    if (end - from >= static_cast<std::ptrdiff_t>(huge_page)) {
        ::madvise(from, static_cast<std::size_t>(end - from) / huge_page * huge_page, MADV_HUGEPAGE);
    }
    pixels.resize(count);
    return pixels;
}

/// Repeats `step`, a read or a write, until all `length` bytes at `at` are done; false on an error or at the end.
template <typename Byte, typename Step>
bool whole(Byte* at, std::size_t length, Step step) {
    while (length > 0) {
        const ssize_t done = step(at, length);
        // A signal that arrives before any byte is moved is no failure, so the call is simply made
        // again.
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        at += done;
        length -= static_cast<std::size_t>(done);
    }
    return true;
}

bool read_fully(int file, void* into, std::size_t length) {
    return whole(static_cast<char*>(into), length, [file](char* at, std::size_t n) { return ::read(file, at, n); });
}

bool write_fully(int file, const void* from, std::size_t length) {
    return whole(static_cast<const char*>(from), length,
                 [file](const char* at, std::size_t n) { return ::write(file, at, n); });
}

}  // namespace

// The thread starts running write_all() here, so the members it uses must be declared ahead of
// writer_.
BitmapFiles::BitmapFiles(fs::path folder, std::string libraries, std::uintmax_t bound)
    : folder_(std::move(folder)), libraries_(std::move(libraries)), bound_(bound), writer_([this] { write_all(); }) {}

// The writer empties the queue before it stops, so this can take as long as the writes still
// waiting. The lock is let go before the join, because the writer needs it to finish.
BitmapFiles::~BitmapFiles() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

fs::path BitmapFiles::file(const Key& key) const {
    // Sixteen hexadecimal digits and the closing zero. Two keys may share a hash and so a name,
    // which is why the header holds the key and read() compares it.
    std::array<char, 17> name{};
    const std::uint64_t value = platform::Hash().add(key.pose, key.drawings, libraries_, format).value();
    std::snprintf(name.data(), name.size(), "%016llx", static_cast<unsigned long long>(value));
    return folder_ / (std::string(name.data()) + ".bitmap");
}

std::optional<Bitmap> BitmapFiles::read(const Key& key) const {
    const Descriptor in(::open(file(key).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat facts {};
    if (!in.valid() || ::fstat(in.get(), &facts) != 0) return std::nullopt;

    // A file that matches has a header of exactly this length, so there is no need to read the
    // stored length first.
    std::string head(header_size(libraries_), '\0');
    if (!read_fully(in.get(), head.data(), head.size())) return std::nullopt;
    const std::optional<Header> header = read_header(head);
    if (!header || header->format != format || header->libraries != libraries_ || header->pose != key.pose ||
        header->drawings != key.drawings) {
        return std::nullopt;
    }
    const platform::Size size = header->size;
    // Checked before the sides are multiplied and room is made: at most 16384 by 16384 pixels, or
    // 1 GiB.
    if (size.width <= 0 || size.height <= 0 || size.width > longest_side || size.height > longest_side) {
        return std::nullopt;
    }
    const auto pixel_count = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    std::uint64_t checksum = 0;
    // With 10 bytes of libraries, 100 by 50 pixels need 82 + 20000 + 8 = 20090 bytes. A cut or
    // overlong file is turned away before any room is made for its pixels.
    if (static_cast<std::uintmax_t>(facts.st_size) != head.size() + pixel_count * 4 + sizeof checksum) {
        return std::nullopt;
    }

    // The bitmap's own key is not in the file and stays 0 here; a caller that tells bitmaps apart
    // by it has to set one.
    Bitmap bitmap{{size, room_for(pixel_count)}, header->offset, 0, header->opaque};
    const auto pixels = std::as_writable_bytes(std::span(bitmap.image.pixels));
    std::uint64_t expected = hash_bytes(head);
    for (std::size_t at = 0; at < pixels.size(); at += piece) {
        const std::span<std::byte> part = piece_at(pixels, at);
        if (!read_fully(in.get(), part.data(), part.size())) return std::nullopt;
        expected = hash_bytes(part, expected);
    }
    if (!read_fully(in.get(), &checksum, sizeof checksum) || checksum != expected) return std::nullopt;
    // The time it was last used, by which the folder is kept within its bound.
    ::futimens(in.get(), nullptr);
    return bitmap;
}

// The shared pointer keeps the pixels alive until they are written, and they must not change
// before then. Everyone is notified because the writer and flush() wait on the same condition.
void BitmapFiles::keep(const Key& key, std::shared_ptr<const Bitmap> bitmap) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({key, std::move(bitmap)});
    }
    changed_.notify_all();
}

void BitmapFiles::flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being written has already left it, and writing_ stands
    // for that one. Jobs skipped after a failure count as done too.
    changed_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

void BitmapFiles::write_all() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Reached with an empty queue only when closing, so jobs queued earlier are still written.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the removal, so flush() cannot slip in between and take the
        // work for finished.
        writing_ = true;
        lock.unlock();
        write(job);
        // Gives up this hold on the bitmap outside the lock, as freeing many megabytes would hold
        // up keep(), and before flush() is told that the job is done.
        job.bitmap.reset();
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void BitmapFiles::write(const Job& job) {
    if (given_up_) return;
    const Bitmap& bitmap = *job.bitmap;
    const std::string head = header_text({.format = format,
                                          .pose = job.key.pose,
                                          .drawings = job.key.drawings,
                                          .size = bitmap.image.size,
                                          .offset = bitmap.offset,
                                          .opaque = bitmap.opaque,
                                          .libraries = libraries_});
    const auto pixels = std::as_bytes(std::span(bitmap.image.pixels));
    const std::uint64_t checksum = checksum_of(pixels, hash_bytes(head));
    // A bitmap larger than the whole bound would push out every other file and still not fit.
    if (head.size() + pixels.size() + sizeof checksum > bound_) return;

    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return give_up(error.message());
    const fs::path path = file(job.key);
    // Written whole under a name of its own, so that a file under the real name is always complete.
    fs::path part = path;
    // The process number and this counter keep two processes, or two writers in one process, from
    // sharing a part file.
    static std::atomic<unsigned> parts = 0;
    part += "." + std::to_string(::getpid()) + "-" + std::to_string(parts++) + ".part";
    // Saved before the descriptor closes at the end of the block, which may change errno.
    int failure = 0;
    {
        const Descriptor out(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!out.valid()) return give_up(std::strerror(errno));
        const bool written = write_fully(out.get(), head.data(), head.size()) &&
                             write_fully(out.get(), pixels.data(), pixels.size()) &&
                             write_fully(out.get(), &checksum, sizeof checksum);
        // A short write without an error is a full disk.
        if (!written) failure = errno != 0 ? errno : ENOSPC;
    }
    // A file that was there under the name goes out of the count.
    std::error_code none_there;
    // Measured before the rename, after which the name belongs to the new file.
    const std::uintmax_t there = fs::file_size(path, none_there);
    if (failure == 0) fs::rename(part, path, error);
    if (failure != 0 || error) {
        // The reason is copied first, because remove() overwrites `error`.
        const std::string why = failure != 0 ? std::strerror(failure) : error.message();
        fs::remove(part, error);
        return give_up(why);
    }
    count_in(path, head.size() + pixels.size() + sizeof checksum, none_there ? 0 : there);
}

void BitmapFiles::count_in(const fs::path& written, std::uintmax_t size, std::uintmax_t replaced) {
    // With 500 bytes held, a file of 30 in place of one of 20 gives 510. The sizes are unsigned,
    // so min() keeps the result from wrapping below zero.
    if (held_) held_ = *held_ + size - std::min(replaced, *held_ + size);
    // The first write finds no total and scans the folder; later ones scan only when the running
    // total passes the bound, which also corrects it for changes made by others.
    if (!held_ || *held_ > bound_) held_ = make_room(written);
}

std::uintmax_t BitmapFiles::make_room(const fs::path& spared) {
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::uintmax_t size = entry.file_size(error);
        if (error) continue;
        // Every regular file counts, whatever its name, so a part file left by a process that
        // ended midway grows old and goes too. The file just written counts but is never a
        // candidate for removal.
        total += size;
        if (entry.path() != spared) files.push_back({entry.last_write_time(error), size, entry.path()});
    }
    std::ranges::sort(files, {}, &Kept::used);
    // With a bound of 100, a new file of 50 and older ones of 40 and 30, removing the oldest
    // brings 120 down to 80 and the loop stops. A file that cannot be removed stays in the total,
    // and the next is tried.
    for (auto oldest = files.begin(); total > bound_ && oldest != files.end(); ++oldest) {
        if (fs::remove(oldest->path, error)) total -= oldest->size;
    }
    return total;
}

void BitmapFiles::give_up(const std::string& why) {
    // Later jobs are taken off the queue but not written, so the message appears once. read() does
    // not look at this flag and still serves the files that are there.
    given_up_ = true;
    std::cerr << "mewcrest: keeping no bitmaps in " << folder_.string() << ": " << why << '\n';
}

}  // namespace host
