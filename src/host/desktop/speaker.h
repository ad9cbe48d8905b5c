#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include "host/sound/decoder.h"

namespace host {

/// The default sound device, if there is one.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    bool present() const { return context_ != nullptr; }
    /// An open device mixes even silence. Asleep, it costs nothing.
    void set_asleep(bool asleep);

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

/// A sound on its way to the speaker. It is decoded just ahead of the ear, so a tune costs no more than an effect.
class Stream {
public:
    Stream(std::string_view file, const std::string& path, double offset, double volume);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    void set_volume(double volume);
    /// Decodes a little more, if there is room for it. To be called several times a second.
    void feed();

private:
    ALint query(ALenum property) const;
    void drop_played_pieces();

    Decoder decoder_;
    ALuint source_ = 0;
};

}  // namespace host
