#pragma once

#include "stage/clip.h"
#include "system/ads/ad_zengamen.h"

namespace mewcrest {

/// An overlay that shows one of the maker's own (jisha) pages, with a loading indicator and a close button. Between
/// showings it waits off the stage.
class JishaOverlay : public stage::Clip {
public:
    /// True from the start until it closes, also while the page is awaited.
    bool is_displayed() const { return adZengamen_.started(); }

    /// Closes the overlay, and tells its owner.
    virtual void call_stop();
    /// Takes it down for good.
    void _remove();
    void _chudan() { adZengamen_._chudan(); }
    void _onActive() { adZengamen_._onActive(); }

protected:
    enum class Stat { not_yet_shown, shown, failed };

    struct Setup {
        std::string_view symbol;
        /// The path of the close button in the symbol.
        std::string_view close_btn;
        std::string adUrl;
        AdZengamen::Loading loading;
    };

    JishaOverlay(Hub& main, const Setup& setup, std::function<void()> on_closed);

    /// Comes on to the stage, in front of everything, and starts the holder.
    void open();
    /// The page is on screen.
    virtual void _complete();
    virtual void _error() { stat_ = Stat::failed; }

    AdZengamen adZengamen_;
    Stat stat_ = Stat::not_yet_shown;
    stage::Clip& loading_ = child<stage::Clip>("loading");

private:
    void park();

    std::function<void()> on_closed_;
    stage::Handle close_press_;
};

}  // namespace mewcrest
