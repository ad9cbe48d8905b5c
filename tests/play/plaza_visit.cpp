/*
 * Brings a player into the plaza with a chosen record and offers the moves that the tests repeat
 * there. arrive writes the record, restarts, walks in and parks the cats; the other helpers then
 * act on that running scene.
 */
#include "play/plaza_visit.h"

#include "game/cats/neko_manager.h"

using namespace mewcrest;

void PlazaVisit::arrive(const std::vector<int>& cats, const std::vector<Toy>& toys,
                        const std::function<void(SaveRecord&)>& change) {
    const double now = main().now();
    restart_with([&](SaveRecord& record) {
        set_visit(record, now, cats, toys);
        // Runs last, so a test can override anything set_visit has written.
        change(record);
    });
    pass_title();
    enter();
    // Only now, since the cats are looked up on the plaza's lawn.
    for (const int no : cats) park(no);
}

void PlazaVisit::set_visit(SaveRecord& record, double now, const std::vector<int>& cats, const std::vector<Toy>& toys) {
    finish_tutorial(record);
    record.saigono_kidou = now;
    record.omiyage_dasita = record.review = true;
    // Clears what the record held, so exactly the given cats and toys are there.
    record.deruArr = {};
    record.setti_omotya = {};
    for (const int no : cats) {
        befriend(record, no);
        record.deruArr.add({.no = no});
    }
    for (const auto& [no, at] : toys) {
        // A toy that is out must also be in stock and owned.
        record.nyuka[toy_row][no] = record.mono[toy_row][no] = 1;
        record.setti_omotya.add({.no = no, .x = at.x, .y = at.y});
    }
    record.setti_zumi = record.setti_omotya.count();
}

void PlazaVisit::enter() {
    tap("syukaizyo_btn");
    tap("hirobain_pop.yes_btn");
    until([this] { return (*this)->scene() == scenes::plaza; }, "the plaza");
}

void PlazaVisit::wait_out_greeting() {
    // The greeting is not up yet when the scene starts, so waiting only for its end would return
    // at once.
    until_seen("hukidasi");
    until_gone("hukidasi");
}

void PlazaVisit::leave() {
    tap("hudder.back_btn");
    tap("hirobain_pop.yes_btn");
    until_scene(scenes::map);
}

PlazaNeko& PlazaVisit::cat(int no) {
    for (const auto& cat : get<NekoManager>("move_erea").cats()) {
        if (cat->myNumber == no) return dynamic_cast<PlazaNeko&>(*cat);
    }
    throw std::runtime_error("cat " + std::to_string(no) + " is not in the plaza");
}

PlazaNeko& PlazaVisit::bring(int no, stage::Point at) {
    PlazaNeko& brought = cat(no);
    brought.set_held(false);
    brought.move_to(at);
    brought.stop_playing();
    return brought;
}

void PlazaVisit::park(int no) {
    cat(no).set_held(true);
    // 500 units apart, so cat 3 waits at x = -1500 and no two share a spot.
    cat(no).move_to({-500.0 * no, 0});
}

stage::Node& PlazaVisit::toy(int no) {
    return lawn().child("omotya_" + std::to_string(no));
}

void PlazaVisit::grab(int no) {
    (*this)->press((*this)->at(toy(no)).value());
}

void PlazaVisit::place(int toy) {
    open_place_dialog(toy);
    tap("setti_pop.setti_btn");
    until_gone("omotya_pop");
}

void PlazaVisit::put_away(int toy) {
    open_place_dialog(toy);
    // The same button places a toy or takes it away. Taking away leaves the shop open, hence the
    // extra tap.
    tap("setti_pop.setti_btn");
    tap("omotya_pop.back_btn");
    until_gone("omotya_pop");
}

int PlazaVisit::frames_until(const std::function<bool()>& done) {
    // Starts at -1 so that a condition true at the first check gives 0.
    int frames = -1;
    until([&] { return ++frames, done(); }, "the end of a count", 60 * second);
    return frames;
}

void PlazaVisit::open_place_dialog(int toy) {
    tap("toy_btn");
    tap("omotya_pop.toy_" + std::to_string(toy) + ".setti_btn");
}
