/*
 * Lets libsndfile read a sound from memory through callbacks that move a cursor over the bytes,
 * and hands out stereo float samples. Seeking and reading share one position in the sound, so
 * successive reads continue where the last one stopped. Times are given in milliseconds and turned
 * into frames at the sound's own rate.
 */
#include "host/sound/decoder.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"

namespace host {

Decoder::Decoder(std::string_view file, const std::string& path) : file_(file) {
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<Decoder*>(self)->file_); },
        .seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
            Decoder& decoder = *static_cast<Decoder*>(self);
            const sf_count_t size = std::ssize(decoder.file_);
            if (whence == SEEK_CUR) offset += decoder.cursor_;
            if (whence == SEEK_END) offset += size;
            // The cursor stays within the file, because copying from beyond its end would throw
            // inside a libsndfile callback.
            return decoder.cursor_ = std::clamp<sf_count_t>(offset, 0, size);
        },
        .read = [](void* into, sf_count_t count, void* self) -> sf_count_t {
            Decoder& decoder = *static_cast<Decoder*>(self);
            const auto copied =
                static_cast<sf_count_t>(decoder.file_.copy(static_cast<char*>(into), count, decoder.cursor_));
            decoder.cursor_ += copied;
            return copied;
        },
        .tell = [](void* self) { return static_cast<Decoder*>(self)->cursor_; },
    };
    handle_ = sf_open_virtual(&memory, SFM_READ, &info_, this);
    if (!handle_) throw platform::AssetError(path + ": " + sf_strerror(nullptr));
    if (info_.channels > 2 || info_.frames <= 0 || info_.frames == SF_COUNT_MAX) {
        // The destructor doesn't run when a constructor throws, so the handle is closed here.
        sf_close(handle_);
        throw platform::AssetError(path + ": not a whole mono or stereo sound");
    }
}

Decoder::~Decoder() {
    sf_close(handle_);
}

double Decoder::length() const {
    return 1000.0 * static_cast<double>(info_.frames) / info_.samplerate;
}

void Decoder::seek(double milliseconds) {
    sf_seek(handle_, std::clamp<sf_count_t>(frames_in(milliseconds), 0, info_.frames), SEEK_SET);
}

std::vector<float> Decoder::read_stereo(double milliseconds) {
    const sf_count_t wanted = frames_in(milliseconds);
    std::vector<float> samples(2 * wanted);
    const sf_count_t frames = std::max<sf_count_t>(0, sf_readf_float(handle_, samples.data(), wanted));
    if (info_.channels == 1) {
        // Mono is doubled in place from the back, so no sample is overwritten before it is read:
        // with 3 frames, 5 and 4 take sample 2, then 3 and 2 take sample 1.
        for (sf_count_t i = 2 * frames - 1; i > 0; --i) samples[i] = samples[i / 2];
    }
    samples.resize(2 * frames);
    return samples;
}

sf_count_t Decoder::frames_in(double milliseconds) const {
    // For example, 10 ms at 44100 Hz is 441 frames.
    return std::llround(milliseconds * info_.samplerate / 1000);
}

}  // namespace host
