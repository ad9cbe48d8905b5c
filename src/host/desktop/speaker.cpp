/*
 * Plays decoded sound through OpenAL. Opening the device and context belongs to the speaker, while
 * a stream owns one source and a queue of short buffers. Its constructor starts playback, and
 * repeated calls of `feed` then free what has been played and add more.
 */
#include "host/desktop/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace host {
namespace {

constexpr ALfloat loudest = 2.5F;

/// Two seconds in all, which rides out the slowest change of scene.
constexpr double piece_milliseconds = 500;
constexpr ALint pieces_ahead = 4;

}  // namespace

Speaker::Speaker() : device_(alcOpenDevice(nullptr)) {
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (context_) alcMakeContextCurrent(context_);
}

Speaker::~Speaker() {
    if (context_) {
        // The order matters: a context is released before it is destroyed, and destroyed before
        // its device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void Speaker::set_asleep(bool asleep) {
    if (!present()) return;
    if (asleep) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

Stream::Stream(std::string_view file, const std::string& path, double offset, double volume) : decoder_(file, path) {
    if (offset > 0) decoder_.seek(offset);
    alGenSources(1, &source_);
    // Sends left and right straight to their output channels, without virtual speaker processing.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // OpenAL caps a source's gain at 1 by default, which would flatten any louder volume.
    alSourcef(source_, AL_MAX_GAIN, loudest);
    set_volume(volume);
    feed();
}

Stream::~Stream() {
    // Stopping marks all queued buffers as processed. Only then can they be unqueued, and a buffer
    // still in a queue can't be deleted.
    alSourceStop(source_);
    drop_played_pieces();
    alDeleteSources(1, &source_);
}

void Stream::set_volume(double volume) {
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(volume));
}

void Stream::feed() {
    drop_played_pieces();
    // One call adds at most one piece, so a new stream holds half a second and takes three more
    // calls to reach its full lead.
    if (query(AL_BUFFERS_QUEUED) >= pieces_ahead) return;
    const std::vector<float> samples = decoder_.read_stereo(piece_milliseconds);
    if (samples.empty()) return;

    ALuint piece = 0;
    alGenBuffers(1, &piece);
    alBufferData(piece, AL_FORMAT_STEREO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 decoder_.sample_rate());
    alSourceQueueBuffers(source_, 1, &piece);
    // A source is at rest when it is new, and when it has run dry.
    if (query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
}

ALint Stream::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void Stream::drop_played_pieces() {
    for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source_, 1, &piece);
        alDeleteBuffers(1, &piece);
    }
}

}  // namespace host
