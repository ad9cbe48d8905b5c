#pragma once

#include <string>

#include "platform/figure.h"
#include "stage/library.h"

namespace mewcrest {

/// The small pictures that lists and popups show again and again. Each is made once, and shown with a `stage::Picture`.
class BitmapDataMaster {
public:
    using Picture = platform::FigurePtr;

    explicit BitmapDataMaster(stage::Library& library) : library_(library) {}

    Picture getNekoBitMapData(int nekoNo) { return numbered("neko_", nekoNo); }
    Picture getNekoBitMapDataBig(int nekoNo) { return numbered("neko_big_", nekoNo); }
    Picture getgohanBitMapDataIcon(int gohanNo) { return numbered("gohan", gohanNo); }
    /// The question mark (hatena) for a food not yet known.
    Picture getgatenaIcon() { return library_.picture("syousaiHatena"); }
    /// The question mark for a cat not yet met, in the toy shop.
    Picture getomotyahatenaIcon() { return library_.picture("omotya_hatena"); }
    /// A cat's face (kao), in the toy shop.
    Picture getomotyakaoIcon(int kaoNo) { return numbered("nekoKao", kaoNo); }

private:
    Picture numbered(const std::string& prefix, int number) {
        return library_.picture(prefix + std::to_string(number));
    }

    /// It keeps every picture that it has made.
    stage::Library& library_;
};

}  // namespace mewcrest
