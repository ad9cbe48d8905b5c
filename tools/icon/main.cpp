// Renders the game's icon at one size, for the desktop's icon theme.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "host/paint/cairo_painter.h"
#include "host/paint/icon.h"
#include "host/storage/disk_assets.h"

int main(int argc, char** argv) {
    int side = 0;
    // A wrong number of arguments leaves this empty, which `from_chars` reports as an error, so
    // the check below covers both cases.
    const std::string_view side_text = argc == 4 ? argv[2] : "";
    const auto [end, error] = std::from_chars(side_text.data(), side_text.data() + side_text.size(), side);
    // Comparing `end` refuses trailing characters, as in "64px", where the conversion itself
    // succeeds with 64.
    if (error != std::errc() || end != side_text.data() + side_text.size() || side < 1) {
        std::cerr << "usage: mewcrest-icon ASSETS SIDE FILE.png\n";
        return EXIT_FAILURE;
    }
    try {
        const host::DiskAssets assets(argv[1]);
        host::CairoPainter painter(assets);
        const platform::Bytes png = painter.encode_png(host::draw_icon(painter, side));
        std::ofstream file(argv[3], std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Flushing here brings out write errors that buffering would hide until the destructor,
        // which cannot report them. A file that failed to open is caught here too.
        if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& failure) {
        std::cerr << "mewcrest-icon: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
