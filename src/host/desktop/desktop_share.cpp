/*
 * Turns a post into an address with the text and link in its query, and opens that in the browser.
 * A picture is first written to the photo folder. Callbacks for closed sheets are queued, and run
 * at the next `deliver_completions`.
 */
#include "host/desktop/desktop_share.h"

#include <stdexcept>
#include <utility>

#include "host/storage/disk_files.h"
#include "platform/web_address.h"

namespace host {

DesktopShare::DesktopShare(platform::Browser& browser, std::string compose_page, std::filesystem::path photo_folder)
    : browser_(browser), compose_page_(std::move(compose_page)), photo_folder_(std::move(photo_folder)) {}

void DesktopShare::open_sheet(const platform::Post& post, std::function<void()> on_closed) {
    compose(post);
    if (on_closed) closing_.push_back(std::move(on_closed));
}

void DesktopShare::call_extension(std::string_view extension, std::string_view function, const platform::Post& post) {
    if (function != "tweet") {
        throw std::invalid_argument(std::string(extension) + " has no function " + std::string(function));
    }
    compose(post);
}

void DesktopShare::deliver_completions() {
    // The queue is emptied before the callbacks run, so one that opens another sheet adds to a
    // fresh list and is not cut into by this loop.
    for (const auto& on_closed : std::exchange(closing_, {})) on_closed();
}

void DesktopShare::compose(const platform::Post& post) {
    if (post.picture) save_photo(post.picture->png);

    // A page that already has a query, such as `page?a=1`, goes on with `&text=`.
    const bool has_query = compose_page_.find('?') != std::string::npos;
    std::string address = compose_page_ + (has_query ? "&text=" : "?text=") + platform::percent_encoded(post.text);
    if (!post.url.empty()) address += "&url=" + platform::percent_encoded(post.url);
    browser_.open(address);
}

void DesktopShare::save_photo(const platform::Bytes& png) {
    DataFolder folder(photo_folder_);
    DiskFiles photos(folder);
    // Takes the lowest free number, so no photo is overwritten: beside `photo-1.png` and
    // `photo-3.png` the next is `photo-2.png`.
    for (int number = 1;; ++number) {
        const std::string name = "photo-" + std::to_string(number) + ".png";
        if (!photos.exists(name)) return photos.write(name, png);
    }
}

}  // namespace host
