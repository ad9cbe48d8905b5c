#pragma once

#include <filesystem>
#include <vector>

#include "platform/browser.h"
#include "platform/share.h"

namespace host {

/// Shares by opening the network's compose page in the browser. A page cannot be handed a photo, so that is put in
/// a folder, for the player to attach.
class DesktopShare : public platform::Share {
public:
    DesktopShare(platform::Browser& browser, std::string compose_page, std::filesystem::path photo_folder);

    bool has_sheet() const override { return true; }
    void open_sheet(const platform::Post& post, std::function<void()> on_closed) override;
    /// Knows the function "tweet", and throws for any other.
    void call_extension(std::string_view extension, std::string_view function, const platform::Post& post) override;

    /// The browser never says when the player is done, so a sheet counts as closed as soon as it has opened.
    void deliver_completions();

private:
    void compose(const platform::Post& post);
    void save_photo(const platform::Bytes& png);

    platform::Browser& browser_;
    std::string compose_page_;
    std::filesystem::path photo_folder_;
    std::vector<std::function<void()>> closing_;
};

}  // namespace host
