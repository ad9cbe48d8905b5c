/*
 * Puts a random few of the met cats on the title screen and counts the taps on them. The
 * constructor chooses and places the cats, while _start wires up the button and opens the notices
 * that the saved state calls for. The count is kept in main.so.data and flushed at each change.
 * The start button leads to the map, or to the island if the tutorial was left there.
 */
#include "game/title/title_scene.h"

#include "game/cats/title_neko.h"
#include "game/panels/popup.h"

namespace mewcrest {
namespace {

constexpr int most_cats = 3;
/// The layout's last point is where tapped cats run to.
constexpr int exit_point = NekoManager::title.markers;

/// A notice with one button, which acts whenever it can be reached.
class Notice : public Popup {
protected:
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 19};

    Notice(std::string_view symbol, stage::Point at, std::string_view back_btn) : Popup(symbol, frames, at) {
        on_click(child(back_btn), [this] {
            sound("popOff");
            close();
        });
    }
};

/// Explains notifications, before the system asks whether to allow them.
class pushPop : public Notice {
public:
    pushPop() : Notice("pushPop", {199.1, 178.3}, "push_main.back_btn") { name = "push_pop"; }
};

/// Says that dropped items (otosimono) are lying in the plaza.
class otosimonoPop : public Notice {
public:
    otosimonoPop() : Notice("otosimonoPop", {-100, -100}, "otosimono_s.back_btn") { name = "otosi_pop"; }
};

// Removes an entry by its place, counted from 1, so repeated calls draw without repeats. A
// position of 0 or past the end makes at() throw before anything is erased.
int take(std::vector<int>& list, int position) {
    const int taken = list.at(position - 1);
    list.erase(list.begin() + position - 1);
    return taken;
}

}  // namespace

TitleScene::TitleScene() : Scene("TitleScene", "title") {
    let_cats_out(neko_kimeru());
}

void TitleScene::_start() {
    Scene::_start();
    on_click(start_btn_, [this] { _start_btn(); });
    start_btn_.y += main.margin();
    neko_cnt_.parent()->y += main.margin();
    cntUpdate();

    if (!main.so.data.pushFlg) explain_push();
    if (main.adManager.zengamenCnt == 0) main.adManager._start_jishaZengamen();
    if (pro.tutEnd && !pro.omiyage_kioku.empty()) emplace<otosimonoPop>().open();
}

std::vector<int> TitleScene::neko_kimeru() const {
    std::vector<int> met;
    for (const CatRecord& cat : pro.neko) {
        if (cat.deai) met.push_back(cat.no);
    }
    // The number of cats is random too, and may be 0. With two cats met it is at most 2; with none
    // met the range is 0 to 0, and the loop below never draws from an empty list.
    std::vector<int> chosen(main.random(0, std::min(most_cats, static_cast<int>(met.size()))));
    for (int& cat : chosen) cat = take(met, main.random(1, static_cast<int>(met.size())));
    return chosen;
}

void TitleScene::let_cats_out(const std::vector<int>& cats) {
    const OneBased<stage::Point> points = move_erea_.maxT(NekoManager::title);
    // Four points for at most three cats, so the list can't run out.
    std::vector<int> free_spots{1, 2, 3, 4};
    for (const int no : cats) {
        const int draw = main.random(1, static_cast<int>(free_spots.size()));
        auto& cat = move_erea_.neko_deru<TitleNeko>(no, draw, points[exit_point], [this] {
            ++main.so.data.imamadeCnt;
            cntUpdate();
        });
        // The draw is a position in free_spots, not a point. Once point 2 is taken the list is 1,
        // 3, 4, and a draw of 2 then gives point 3.
        cat.move_to(points[take(free_spots, draw)]);
    }
}

void TitleScene::explain_push() {
    pop_gurd_.visible = true;
    auto& explanation = emplace<pushPop>();
    explanation.open();
    // The system's question waits until the explanation has vanished, and pop_gurd_ stays visible
    // until then. The handle is a member because the connection must outlast this call.
    push_explained_ = explanation.vanished.connect([this] {
        main.sceneController.push_display(main.so);
        pop_gurd_.visible = false;
    });
}

void TitleScene::cntUpdate() {
    neko_cnt_.set_text(std::to_string(main.so.data.imamadeCnt));
    main.so.flush();
}

void TitleScene::_start_btn() {
    sound("click");
    SaveRecord& record = main.so.data;
    const bool tutorial_left_on_island = record.tutSave1 && !record.tutHalf && !record.tutEnd;
    if (tutorial_left_on_island) {
        pro.reseat_tutorial_cat();
        pro.erabareta = 1;
    }
    main.sceneController.toScene(tutorial_left_on_island ? scenes::island : scenes::map);
    // The exchange sets the flag and returns its old value, so the record is flushed here only the
    // first time.
    if (!std::exchange(record.titleSusunda, true)) main.so.flush();
    pro.restart_roll_clock();
}

}  // namespace mewcrest
