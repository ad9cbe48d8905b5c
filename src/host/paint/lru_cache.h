#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace host {

/// Keeps values up to a total cost, and forgets those that have gone unused longest.
template <typename T>
class LruCache {
public:
    using Ptr = std::shared_ptr<const T>;

    explicit LruCache(std::size_t budget) : budget_(budget) {}

    Ptr find(std::uint64_t key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->value;
    }

    /// `key` must be new.
    Ptr keep(std::uint64_t key, T value, std::size_t cost) {
        for (total_ += cost; total_ > budget_ && !entries_.empty(); entries_.pop_back()) {
            total_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
        }
        entries_.push_front({key, std::make_shared<const T>(std::move(value)), cost});
        index_[key] = entries_.begin();
        return entries_.front().value;
    }

private:
    struct Entry {
        std::uint64_t key;
        Ptr value;
        std::size_t cost;
    };

    std::size_t budget_;
    std::size_t total_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> index_;
};

}  // namespace host
