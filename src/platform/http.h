#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A request under way. Destroying it cancels the request; it may be destroyed from its own callback.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

class Http {
public:
    /// Gets the body of a 2xx reply, or nothing for any failure.
    using Callback = std::function<void(std::optional<std::string> body)>;

    virtual ~Http() = default;

    /// Starts a GET and returns at once. `done` is never called from inside this call.
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> get(const std::string& url, Callback done) = 0;
};

}  // namespace platform
