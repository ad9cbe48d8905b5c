#pragma once

#include "game/panels/bars.h"
#include "game/panels/kokoro_koe.h"
#include "game/panels/nekono_te.h"
#include "game/scene.h"

namespace mewcrest {

/// What the map, the island and the plaza have in common: header and footer, the speech bubble, the settings panel,
/// the banners, and saving. Its symbol has the children `hedder` and `hudder`, and `ad1` if it has a wide banner.
///
/// Popups and the header live in a layer of their own above the rest, where the one opened last is in front. So
/// nothing that a scene adds to its world can cover them.
class GameScene : public Scene {
private:
    stage::Container& popups_ = emplace<stage::Container>(stage());

public:
    struct Setup {
        std::string_view symbol;
        std::string tune;
        /// The slot that shows in `ad1`, if any.
        Ad* wide_banner = nullptr;
        /// How far the footer moves down for a tall display.
        double footer_drop = 0;
        double bubble_y = 0;
        Frames bubble_time = 0;
    };

    Header hedder{child<stage::Clip>("hedder")};
    Footer hudder{child<stage::Clip>("hudder")};
    /// The speech bubble. The scene's loop steps it.
    kokoro_koe& hukidasi;
    nekonoTe& settei_te = add_popup<nekonoTe>();

    /// Starts the banners, after the tune and the loop.
    void _start() override;
    /// Saves, and notes the time for the map's next roll.
    void _delete() override;
    void _chudan() override { save(); }

    /// Makes a popup, or anything else that belongs above the world. It lives as long as the scene.
    template <typename T, typename... Args>
    T& add_popup(Args&&... args) {
        return popups_.emplace<T>(std::forward<Args>(args)...);
    }
    /// The same, for one that is made only when it is first needed.
    template <typename T, typename... Args>
    T& first_use(T*& slot, Args&&... args) {
        if (slot == nullptr) slot = &add_popup<T>(std::forward<Args>(args)...);
        return *slot;
    }
    stage::Container& popups() const { return popups_; }

    /// Puts something in front of the world, behind the popups. It may already be in the scene.
    template <typename T>
    T& add_to_world(const std::shared_ptr<T>& node) {
        node->remove();
        insert(node, index_of(popups_));
        return *node;
    }
    /// A library symbol that plays once there and removes itself.
    stage::Clip& add_effect(std::string_view symbol, stage::Point at);
    /// A library symbol in front of the popups, which lets touches through.
    stage::Clip& add_overlay(std::string_view symbol, std::string instance_name, stage::Point at);

    /// Brings every open popup in front of the speech bubble and the overlays, keeping their order.
    void raise_open_popups();
    /// Shows a line in the speech bubble, for the scene's usual time.
    void hukidasi_dasu(std::string_view txt) { hukidasi.say(txt, bubble_time_); }
    /// Opens the settings over the header, and stops the wide banner.
    void open_settings();
    void open_app_wall();

    /// Brings the wide banner back (modosu), unless the settings are open or the scene is being left.
    void ad_modosu();
    void stop_wide_banner();

protected:
    explicit GameScene(const Setup& setup);

    virtual void save() { pro.data_hozon(); }

private:
    Ad* wide_banner_;
    Frames bubble_time_;
};

}  // namespace mewcrest
