#include "game/photo/get_photo.h"

#include <string>

#include "common/my_file.h"
#include "platform/painter.h"

namespace mewcrest {
namespace {

MyFile photo_file(const Hub& hub, int cat, int serial) {
    return {hub.platform().files, "neko_" + std::to_string(cat) + "_" + std::to_string(serial) + ".png"};
}

/// The colours already have their alpha multiplied in, so making them opaque lays them on black.
void lay_on_black(platform::Image& image) {
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000U;
}

}  // namespace

std::optional<int> GetPhoto::toru_camera(int cat, platform::Image shot) {
    CatRecord& record = pro.neko[cat];
    if (record.syasin.full()) return std::nullopt;

    const int serial = record.next_photo_serial();
    lay_on_black(shot);
    try {
        photo_file(main, cat, serial).write_new(main.stage().painter().encode_png(shot));
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
    record.add_photo();
    main.so.flush();
    return serial;
}

std::optional<int> GetPhoto::toru_camera_nihiki(int cat, int second, const platform::Image& shot) {
    const std::optional<int> serial = toru_camera(cat, shot);
    if (serial) toru_camera(second, shot);
    return serial;
}

stage::Handle GetPhoto::yobu_picture(int cat, int serial, std::function<void(platform::Image)> show) const {
    std::optional<platform::Bytes> png;
    try {
        png = photo_file(main, cat, serial).read();
    } catch (const platform::FileError&) {
        return {};
    }
    if (!png) return {};
    return main.stage().decode(std::move(*png), [show = std::move(show)](std::optional<platform::Image> image) {
        if (image) show(std::move(*image));
    });
}

void GetPhoto::kesu_picture(int cat, int serial) {
    MyFile file = photo_file(main, cat, serial);
    if (!file.exists()) return;

    // A stored slot without its file could never be deleted, so the file goes only once the slot has gone for good.
    pro.neko[cat].syasin.remove(serial);
    if (!main.so.flush()) return;
    try {
        file._delete();
    } catch (const platform::FileError&) {
        // Serials are never given twice, so a file that stays behind is never seen again.
    }
}

void GetPhoto::twitter_load(int cat, int serial, std::string_view prefix) {
    const std::string line = std::string(prefix) + "こんなねこに出会ったよ！";
    sharing_ = yobu_picture(cat, serial,
                            [this, line](const platform::Image& photo) { main.myTW._send_for_image(line, photo); });
}

}  // namespace mewcrest
