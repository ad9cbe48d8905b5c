#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mewcrest {

/// Throws `std::out_of_range` unless `number` is one of 1 to `count`.
inline void check_number(int number, int count) {
    if (number < 1 || number > count) {
        throw std::out_of_range("no entry " + std::to_string(number) + " in a list of " + std::to_string(count));
    }
}

/// A list that counts from 1, as cats, areas, foods and toys do. Every access is checked.
template <typename T>
class OneBased {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OneBased() = default;
    OneBased(std::initializer_list<T> items) : items_(items) {}

    static OneBased filled(int count, const T& value = {}) {
        OneBased list;
        list.items_.assign(count, value);
        return list;
    }

    bool operator==(const OneBased&) const = default;

    /// The number of entries, which is also the number of the last.
    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    decltype(auto) operator[](int number) { return items_[offset(number)]; }
    decltype(auto) operator[](int number) const { return items_[offset(number)]; }

    void push_back(T value) { items_.push_back(std::move(value)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t offset(int number) const {
        check_number(number, count());
        return static_cast<std::size_t>(number - 1);
    }

    std::vector<T> items_;
};

/// Rows and cells that both count from 1.
template <typename T>
using Grid = OneBased<OneBased<T>>;

}  // namespace mewcrest
