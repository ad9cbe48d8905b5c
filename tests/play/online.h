#pragma once

#include "host/web/page_view.h"
#include "play/player.h"
#include "service/service.h"

/// Options for a game with ads: `service::Service service; Player player(online(service));`
inline drive::Options online(const service::Service& service, drive::Options options = {}) {
    options.settings.domain = options.settings.push_domain = service.host();
    options.settings.appID = 7;
    return options;
}

/// The rectangles of the web views on screen.
inline std::vector<platform::Rect> ad_places(Player& player) {
    std::vector<platform::Rect> places;
    for (const host::PageView* view : player->host.web.views()) places.push_back(view->viewport());
    return places;
}
