#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

/// One pass of a sound. Destroying it stops the pass, without a completion; it may be destroyed from its completion.
class Channel {
public:
    virtual ~Channel() = default;

    /// Milliseconds from the beginning of the sound.
    virtual double position() const = 0;
    virtual void set_volume(double volume) = 0;
};

/// A sound outlives its channels.
class Sound {
public:
    virtual ~Sound() = default;

    /// In milliseconds.
    virtual double length() const = 0;
    /// Plays once from `offset` milliseconds on. Volume 1 is the sound's own level.
    virtual std::unique_ptr<Channel> play(double offset, double volume, std::function<void()> on_complete) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// The sound "sounds/SYMBOL.ogg" of the assets. Throws `AssetError` when it is missing or malformed.
    virtual std::unique_ptr<Sound> load(std::string_view symbol) = 0;
    /// Asks to mix with other apps' sound and to obey the device's silent switch.
    virtual void set_ambient() = 0;
};

}  // namespace platform
