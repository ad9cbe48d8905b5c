#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace host {

/// Keeps values up to a total cost, and forgets those that have gone unused longest. Use is counted in rounds, such
/// as frames.
template <typename T>
class LruCache {
public:
    using Ptr = std::shared_ptr<const T>;

    explicit LruCache(std::size_t budget) : budget_(budget) {}

    Ptr find(std::uint64_t key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->round = round_;
        return found->second->value;
    }

    bool contains(std::uint64_t key) const { return index_.contains(key); }

    /// `key` must be new.
    Ptr keep(std::uint64_t key, T value, std::size_t cost) {
        return keep(key, std::make_shared<const T>(std::move(value)), cost);
    }
    Ptr keep(std::uint64_t key, Ptr value, std::size_t cost) {
        for (total_ += cost; total_ > budget_ && !entries_.empty();) forget_oldest();
        entries_.push_front({key, std::move(value), cost, round_});
        index_[key] = entries_.begin();
        return entries_.front().value;
    }

    void next_round() { ++round_; }
    /// Forgets the values that this round hasn't used.
    void forget_unused() {
        while (!entries_.empty() && entries_.back().round != round_) forget_oldest();
    }

private:
    struct Entry {
        std::uint64_t key;
        Ptr value;
        std::size_t cost;
        std::uint64_t round;
    };

    void forget_oldest() {
        total_ -= entries_.back().cost;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    std::size_t budget_;
    std::size_t total_ = 0;
    std::uint64_t round_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> index_;
};

}  // namespace host
