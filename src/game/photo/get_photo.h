#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/uses_main.h"

namespace mewcrest {

/// The photo store. A photo is a file of its own and a slot in its cat's record, and is known by the cat and a serial.
/// Nothing else touches photo files. A file that is missing or damaged is no error: it just shows nothing.
class GetPhoto : private UsesMain {
public:
    static constexpr platform::Size size{242, 188};

    /// Takes (toru) a photo: keeps `shot`, on black, as the cat's next one and flushes. Gives its serial, or nothing
    /// when the cat's slots are full or the file can't be written. Then nothing has changed.
    std::optional<int> toru_camera(int cat, platform::Image shot);
    /// The same for two cats (nihiki). The second gets a copy of its own, if it has room for one.
    std::optional<int> toru_camera_nihiki(int cat, int second, const platform::Image& shot);

    /// Calls up (yobu) a photo. `show` gets it on a later frame, unless the handle has been dropped by then.
    stage::Handle yobu_picture(int cat, int serial, std::function<void(platform::Image)> show) const;

    /// Deletes (kesu) a photo and flushes. The later photos move up a slot. Without a file, nothing changes.
    void kesu_picture(int cat, int serial);

    /// Shares a photo on a later frame, with a line that begins with `prefix`.
    void twitter_load(int cat, int serial, std::string_view prefix);

private:
    stage::Handle sharing_;
};

}  // namespace mewcrest
