#include "soak/button_picker.h"

namespace {

/// Whatever sounds like the way on or the way back. The others still get their turn.
constexpr Liking ways_out[] = {
    {"aogu", 100},      {"back_btn", 20}, {"exit_btn", 20},  {"next_btn", 20}, {"close_btn", 20},
    {"start_btn", 20},  {"yes_btn", 20},  {"ok_btn", 20},    {"no_btn", 5},    {"settei_back", 20},
    {"decide_btn", 20}, {"gohan_btn", 5}, {"camera_btn", 3},
};

double weight_of(const stage::Node& button, std::span<const Liking> likings) {
    const auto liking =
        std::ranges::find_if(likings, [&](const Liking& one) { return drive::matches(button, one.path); });
    return liking != likings.end() ? liking->weight : 1;
}

}  // namespace

std::optional<Target> draw_button(Player& player, Luck& luck, std::span<const Liking> likings) {
    const drive::Nodes buttons = drive::visible_nodes(player->host.stage, [&](stage::Node& node) {
        // The overlays' close buttons listen to the finger themselves.
        return player.main().myClickManager.is_button(node) || node.name == "close_btn";
    });
    std::vector<double> weights;
    for (const stage::Node* button : buttons) weights.push_back(weight_of(*button, likings));

    // Searching a covered button for a free point is slow, so each gets a few blind tries.
    constexpr int tries = 2;
    for (std::size_t left = buttons.size(); left > 0; --left) {
        const int drawn = luck.weighted(weights);
        const stage::Node& button = *buttons[drawn];
        weights[drawn] = 0;
        const stage::Rect area = button.stage_bounds().intersected(player->host.display());
        for (int attempt = 0; attempt < tries && !area.empty(); ++attempt) {
            const stage::Point point = attempt == 0 ? luck.inside(area) : area.center();
            const stage::Node* hit = player->host.stage.pick(point);
            if (hit != nullptr && (hit == &button || hit->is_inside(button)))
                return Target{drive::path_of(button), point};
        }
    }
    return std::nullopt;
}

bool find_way_out(Player& player, Luck& luck, int tries) {
    std::string_view from;
    for (; tries > 0; --tries) {
        const std::string_view scene = player->scene();
        if (!from.empty() && !scene.empty() && scene != from && player.pro().tutEnd) return true;
        if (!scene.empty()) from = scene;
        if (const auto target = draw_button(player, luck, ways_out)) player->tap(target->at);
        // Quick enough to fan a cat, with pauses in which a popup can finish closing.
        player->tick(luck.one_in(8) ? 24 : 4);
    }
    return false;
}
