#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace host {

/// The bytes of this process that are in memory now.
inline std::size_t resident_memory() {
    std::size_t total_pages = 0;
    std::size_t resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Bitmaps of a megabyte and more come and go all the time. Left to itself, the allocator soon serves such blocks from
/// its heap, which keeps the memory of those freed; this gives each one back to the system when it is freed.
inline void hand_back_large_blocks() {
    constexpr int large_block = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, large_block);
}

}  // namespace host
