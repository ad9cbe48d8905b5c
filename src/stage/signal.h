#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace stage {

/// Keeps a callback or a timer alive. Dropping, resetting or overwriting the handle ends it, even from inside it.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<void> callback) : callback_(std::move(callback)) {}
    Handle(Handle&&) = default;
    Handle& operator=(Handle&&) = default;

    void reset() { callback_.reset(); }
    explicit operator bool() const { return callback_ != nullptr; }

private:
    std::shared_ptr<void> callback_;
};

/// Calls its listeners in the order they connected. A listener may connect, disconnect or destroy anything.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Handle connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return Handle(std::move(owned));
    }

    bool has_listeners() const {
        for (const auto& entry : listeners_) {
            if (!entry.expired()) return true;
        }
        return false;
    }

    void emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace stage
