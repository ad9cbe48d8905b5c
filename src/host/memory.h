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

/// Gives the system back the memory of what has been freed, which the allocator would keep for later otherwise.
inline void hand_back_freed_memory() {
    malloc_trim(0);
}

/// A bitmap of a whole scene and more, and the scratch image it is painted in, goes back to the system as soon as
/// it is freed, rather than staying with the allocator; smaller ones, which come and go all the time, stay.
inline void hand_back_huge_blocks() {
    constexpr int huge = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, huge);
}

}  // namespace host
