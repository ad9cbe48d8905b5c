#pragma once

#include <sndfile.h>

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Decodes a sound file that lies in memory, a piece at a time.
class Decoder {
public:
    /// `file` must outlive the decoder. Throws `AssetError`, naming `path`, unless it is a mono or stereo sound.
    Decoder(std::string_view file, const std::string& path);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    int sample_rate() const { return info_.samplerate; }
    /// In milliseconds.
    double length() const;

    void seek(double milliseconds);
    /// The next `milliseconds` of the sound as left and right samples. Shorter at the end, and empty after it.
    std::vector<float> read_stereo(double milliseconds);

private:
    sf_count_t frames_in(double milliseconds) const;

    std::string_view file_;
    sf_count_t cursor_ = 0;
    SF_INFO info_{};
    SNDFILE* handle_ = nullptr;
};

}  // namespace host
