#include "game/island/cat_card_pop.h"

namespace mewcrest {
namespace {

/// The frames of the body: the picture beside the texts to leave room for the ad, or large above them.
constexpr int compact_frame = 1;
constexpr int roomy_frame = 2;

}  // namespace

CatCardPop::CatCardPop(std::string_view symbol, PopupFrames frames, const std::string& prefix, std::string news,
                       double y_without_ad)
    : Popup(symbol, frames, {-100, -100}),
      body_(child<stage::Clip>(prefix + "_main")),
      matome_(body_.child<stage::Clip>(prefix + "_matome")) {
    name = prefix + "_pop";
    ad_.layout.frames(body_, compact_frame, roomy_frame)
        .height(matome_, AdLayout::as_drawn, y_without_ad)
        .shown_with_ad(body_.child(prefix + "_koukokuura"));
    on_frame(frames.open, [this] { ad_.start(); });
    on_click(matome_.child("twitter_btn"), [this, news = std::move(news)] {
        sound("click");
        main.share(pro.tables.erea_nameArr[pro.erabareta] + "で" + pro.tables.nekoMaster[cat_].name + news);
    });
}

void CatCardPop::present(int cat) {
    cat_ = cat;
    ad_.decide();
    picture_.show(main.bitmapDataMaster.getNekoBitMapDataBig(cat));
    open();
}

}  // namespace mewcrest
