#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/paint/bitmap.h"

namespace host {

/// Large bitmaps kept as files in a folder once painted, so that the next visit to a scene, and the next start, read
/// them back instead of painting them again. It is a cache: a file that is missing, damaged or made from anything else
/// than what is asked for is never shown, and one that can't be written is simply not kept.
///
/// Thread rules: `read` and `keep` may be called from any thread, at the same time. Files are written by the store's
/// own thread, in the order they were kept, so that keeping one never holds up a frame; going away, the store waits
/// until all it was given is written.
class BitmapFiles {
public:
    /// What a bitmap is made of. Each differs with what it sums up, so a file never outlives its drawing.
    struct Key {
        /// The figure cache's key of the pose: the figure's id, its matrix at the window's scale and its tint.
        std::uint64_t pose = 0;
        /// The fingerprint of the bytes that the figure is painted from (`platform::Painter::fingerprint`).
        std::uint64_t drawings = 0;

        bool operator==(const Key&) const = default;
    };

    /// Of the files. Any change to what they hold, or to how they are painted, moves it on.
    static constexpr std::uint32_t format = 1;
    /// A bitmap of this many pixels, such as a backdrop, is kept as soon as it is painted. Smaller ones, such as the
    /// cats' poses, are many, and most are shown at one visit only: they are kept as below.
    static constexpr double least_pixels = 1'000'000;
    /// Still figures (`platform::Figure::still`) of more than boxes come back as they are, and are few, so a smaller
    /// one is worth a file too: a landmark on the map, painted from a dozen drawings and a text, takes as long as a
    /// backdrop of four times its pixels.
    static constexpr double least_still_pixels = 40'000;
    /// A pose that the figure cache paints a second time, having let go of it since, is one that the game shows at
    /// visit after visit, such as the map's windmill or the plaza's regulars: it is kept then, and read back from then
    /// on, at the next start too. Below this, a bitmap is painted about as soon as it is read.
    static constexpr double least_repainted_pixels = 10'000;
    /// The folder's size, in bytes, past which the files used longest ago go.
    static constexpr std::uintmax_t usual_bound = std::uintmax_t{256} << 20U;

    /// `libraries` names the painting libraries and their versions (`platform::Painter::libraries`): files painted
    /// by others are not read.
    BitmapFiles(std::filesystem::path folder, std::string libraries, std::uintmax_t bound = usual_bound);
    /// The store in its usual folder of the game's cache.
    static std::filesystem::path folder_in(const std::filesystem::path& cache) { return cache / "bitmaps"; }
    BitmapFiles(const BitmapFiles&) = delete;
    BitmapFiles& operator=(const BitmapFiles&) = delete;
    ~BitmapFiles();

    /// The bitmap kept under `key`, if its file is whole and was made from that; touching it counts as a use.
    std::optional<Bitmap> read(const Key& key) const;
    /// Writes the bitmap to a file of its own, soon, in place of any that is there.
    void keep(const Key& key, std::shared_ptr<const Bitmap> bitmap);
    /// Waits until everything kept so far is written, or given up.
    void flush();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(const Key& key) const;

private:
    struct Job {
        Key key;
        std::shared_ptr<const Bitmap> bitmap;
    };

    void write_all();
    void write(const Job& job);
    /// Counts in a file just written, of `size` bytes in place of `replaced`, and removes the files used longest ago,
    /// but for that one, when the folder has grown past its bound.
    void count_in(const std::filesystem::path& written, std::uintmax_t size, std::uintmax_t replaced);
    /// Removes the files used longest ago until the folder is within its bound, but for `spared`; the bytes left.
    std::uintmax_t make_room(const std::filesystem::path& spared);
    /// Gives up keeping anything, with one line on stderr.
    void give_up(const std::string& why);

    std::filesystem::path folder_;
    std::string libraries_;
    std::uintmax_t bound_;
    /// Only the writer's thread touches these.
    bool given_up_ = false;
    /// The folder's bytes as last counted, with those written since, so that it is only listed when it may have grown
    /// past its bound: it holds hundreds of files. What another game writes there meanwhile is counted at that listing.
    std::optional<std::uintmax_t> held_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    /// Whether the writer is busy with a job that has left the queue.
    bool writing_ = false;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace host
