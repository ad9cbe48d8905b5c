#pragma once

#include <algorithm>

#include "common/one_based.h"

namespace mewcrest {

/// A fixed row of slots whose entries stand at the front without gaps, counting from 1. An entry has a number `no`,
/// which is 0 in a free slot, and `clear()` frees it. At most `Limit` slots are ever in use.
template <typename T, int Slots, int Limit = Slots>
class PackedList {
public:
    bool operator==(const PackedList&) const = default;

    int count() const { return static_cast<int>(end() - begin()); }
    bool empty() const { return count() == 0; }
    /// How many more entries fit.
    int room() const { return Limit - count(); }
    bool full() const { return room() <= 0; }

    /// The position of the entry numbered `no`, or 0.
    int position_of(int no) const {
        const auto found = std::find_if(begin(), end(), [no](const T& entry) { return entry.no == no; });
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }
    bool contains(int no) const { return position_of(no) != 0; }

    T& operator[](int position) { return slots_[checked(position)]; }
    const T& operator[](int position) const { return slots_[checked(position)]; }

    /// The entries in use.
    auto begin() { return slots_.begin(); }
    auto end() { return std::find_if_not(slots_.begin(), slots_.end(), in_use); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return std::find_if_not(slots_.begin(), slots_.end(), in_use); }

    /// Puts `entry` last. False when there is no room.
    bool add(const T& entry) {
        if (full()) return false;
        *end() = entry;
        return true;
    }
    /// Takes out the entry at `position`. Those behind it move up, and its slot goes to the very back.
    void remove_at(int position) {
        (*this)[position].clear();
        std::rotate(begin() + position - 1, begin() + position, slots_.end());
    }
    /// Takes out the entry numbered `no`. False when there is none.
    bool remove(int no) {
        const int position = position_of(no);
        if (position != 0) remove_at(position);
        return position != 0;
    }

    /// Every slot, free ones too, as the save record holds them. Whoever fills them calls `pack` afterwards.
    OneBased<T>& slots() { return slots_; }
    const OneBased<T>& slots() const { return slots_; }
    /// Closes the gaps and wipes the free slots.
    void pack() {
        std::stable_partition(slots_.begin(), slots_.end(), in_use);
        std::for_each(end(), slots_.end(), [](T& slot) { slot.clear(); });
    }

private:
    static bool in_use(const T& slot) { return slot.no != 0; }

    int checked(int position) const {
        check_number(position, count());
        return position;
    }

    OneBased<T> slots_ = OneBased<T>::filled(Slots);
};

}  // namespace mewcrest
