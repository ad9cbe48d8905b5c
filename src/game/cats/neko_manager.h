#pragma once

#include "game/cats/neko.h"

namespace mewcrest {

/// The layer in which a scene's cats live, its child `move_erea`. It steps them, and keeps them and whatever else
/// stands among them in order from back to front.
class NekoManager : public stage::Clip {
public:
    /// A symbol whose markers are the points that cats start on and go to.
    struct Layout {
        std::string_view symbol;
        stage::Point placement;
        std::string_view marker;
        int markers = 0;
    };
    static constexpr Layout plaza{"hirobaBasyo", {321.5, 541.45}, "tg", 30};
    static constexpr Layout island{"shimanaiBasyo", {74.1, 438.9}, "tgs", 5};
    static constexpr Layout title{"titleBasyo", {212.75, 488.15}, "tgt", 5};

    using Clip::Clip;

    /// The layout's target points.
    OneBased<stage::Point> maxT(const Layout& layout) const;

    /// A cat comes out (deru). It lives as long as the layer, even if it takes itself off the display.
    template <typename Cat, typename... Args>
    Cat& neko_deru(Args&&... args) {
        const auto cat = std::make_shared<Cat>(std::forward<Args>(args)...);
        cats_.push_back(cat);
        cat->name = "neko_" + std::to_string(nekoCnt());
        add_sorted(cat);
        return *cat;
    }
    int nekoCnt() const { return static_cast<int>(cats_.size()); }
    const std::vector<std::shared_ptr<Neko>>& cats() const { return cats_; }

    /// Adds a toy, a find or a pair's clip to the layer, and to its depth order.
    void add_sorted(const stage::NodePtr& node);
    /// Takes it off the layer again.
    void remove_sorted(stage::Node& node);
    /// Whether something in the layer takes part in the depth order. It is never listed twice.
    void set_sorted(stage::Node& node, bool sorted);

    void play_loop();

private:
    std::vector<std::shared_ptr<Neko>> cats_;
    std::vector<stage::NodePtr> sortlist_;
};

}  // namespace mewcrest
