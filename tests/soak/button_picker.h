#pragma once

#include <optional>
#include <random>
#include <span>

#include "play/player.h"

/// The chance that a test draws for itself, apart from the game's.
class Luck {
public:
    explicit Luck(std::uint64_t seed) : engine_(seed) {}

    int between(int least, int most) { return std::uniform_int_distribution(least, most)(engine_); }
    bool one_in(int chances) { return between(1, chances) == 1; }
    /// A position in `weights`, as likely as its weight.
    int weighted(const std::vector<double>& weights) {
        return std::discrete_distribution(weights.begin(), weights.end())(engine_);
    }
    stage::Point inside(const stage::Rect& area) {
        std::uniform_real_distribution share;
        return {area.left + area.width * share(engine_), area.top + area.height * share(engine_)};
    }

private:
    std::mt19937_64 engine_;
};

/// How much more often than others the buttons at `path` are chosen.
struct Liking {
    std::string_view path;
    double weight = 1;
};

struct Target {
    std::string path;
    stage::Point at;
};

/// Draws one of the buttons that a finger can reach, and a point on it. The first of `likings` that matches counts.
std::optional<Target> draw_button(Player& player, Luck& luck, std::span<const Liking> likings);

/// Gets from wherever the game stands into another scene, with the tutorial over, by nothing but tapping buttons and
/// letting frames pass. False when so many `tries` were not enough.
bool find_way_out(Player& player, Luck& luck, int tries = 3000);
