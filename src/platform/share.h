#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

struct SharedPicture {
    Bytes png;
    int width = 0;
    int height = 0;
};

struct Post {
    std::string text;
    std::string url;
    std::optional<SharedPicture> picture;
};

/// The device's two ways of posting to a social network.
class Share {
public:
    virtual ~Share() = default;

    virtual bool has_sheet() const = 0;
    /// Opens the system's share sheet. `on_closed` is called later.
    virtual void open_sheet(const Post& post, std::function<void()> on_closed) = 0;
    /// Calls `function` of the native extension `extension`.
    virtual void call_extension(std::string_view extension, std::string_view function, const Post& post) = 0;
};

}  // namespace platform
