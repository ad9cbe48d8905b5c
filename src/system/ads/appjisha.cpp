/*
 * Builds the app wall and fits it to a display that may be larger than the stage. The constructor
 * spreads the symbol's parts out to the display's edges, stretches the content area, and hands the
 * resulting rectangle to the page holder. Sizes are read once, here, so a later change of display
 * size has no effect. Nothing is requested until open() starts the holder.
 */
#include "system/ads/appjisha.h"

#include "system/hub.h"

namespace mewcrest {
namespace {

/// How much of the display the page leaves to the border and the title.
constexpr platform::Size border{20, 120};
/// The indicator's second frame says that there is nothing to wait for.
constexpr int no_service_frame = 2;

std::string page_url(const Hub& main, int type) {
    return "http://" + main.settings.domain + (type == 1 ? "/prof/index.php" : "/prof/app_pro.php") +
           "?app_id=" + std::to_string(main.settings.appID) + "&v_no=" + Hub::vNo +
           "&width=" + std::to_string(Hub::stageWidth - border.width) +
           "&height=" + std::to_string(main.displayHeight - border.height);
}

}  // namespace

Appjisha::Appjisha(Hub& main, const Pictures& pictures, std::function<void()> on_closed, int type)
    : JishaOverlay(main, {"Appjisha", "close_btn", page_url(main, type), AdZengamen::Loading::on_demand},
                   std::move(on_closed)) {
    auto& close_btn = child<Container>("close_btn");
    auto& moji = child<Container>("moji");
    auto& content = child("_in");
    child<Container>("haikei").add_symbol(pictures.haikei);
    close_btn.add_symbol(pictures.close_btn);
    moji.add_symbol(pictures.title);
    if (main.settings.domain.empty()) loading_.stop_at(no_service_frame);

    // Half of the excess lies on each side. A display 100 units wider than the stage gives an
    // overhang of 50, so the close button moves 50 to the right, and the title and content 50 to
    // the left. All three move up by the vertical half.
    const stage::Point overhang{(main.displayWidth - Hub::stageWidth) / 2.0,
                                (main.displayHeight - Hub::stageHeight) / 2.0};
    close_btn.move_to(close_btn.position() + stage::Point{overhang.x, -overhang.y});
    moji.move_to(moji.position() - overhang);
    content.move_to(content.position() - overhang);

    const double page_width = main.displayWidth - border.width;
    const double page_height = main.displayHeight - border.height;
    content.scale_x = page_width / content.width();
    content.scale_y = page_height / content.height();
    // Comes after the move, because the holder copies the rectangle and doesn't follow the content
    // node.
    adZengamen_._set({content.x, content.y, page_width, page_height});
}

}  // namespace mewcrest
