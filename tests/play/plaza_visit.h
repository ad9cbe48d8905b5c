#pragma once

#include "game/cats/plaza_neko.h"
#include "play/player.h"

/// A player in the plaza, who knows about gifts already. The cats are kept still and off the lawn until a test
/// brings one in, so that nothing happens by chance.
class PlazaVisit : public Player {
public:
    static constexpr int second = 24;
    /// A dragged toy is this far up and to the left of the finger.
    static constexpr stage::Point grip{50, 50};

    struct Toy {
        int no = 0;
        stage::Point at;
    };

    using Player::Player;

    /// Makes `record` that of a player past the tutorial who knows about gifts, last here at `now`, with these cats
    /// visiting and these toys out.
    static void set_visit(mewcrest::SaveRecord& record, double now, const std::vector<int>& cats,
                          const std::vector<Toy>& toys);
    /// Restarts with these cats visiting and these toys out, changed further by `change`, and goes there.
    void arrive(
        const std::vector<int>& cats, const std::vector<Toy>& toys = {},
        const std::function<void(mewcrest::SaveRecord&)>& change = [](auto&) {});
    /// From the map, until the scene has just started.
    void enter();
    void wait_out_greeting();
    void leave();

    mewcrest::PlazaNeko& cat(int no);
    /// Lets the cat loose at `at`, awake and at the start of a move.
    mewcrest::PlazaNeko& bring(int no, stage::Point at);
    /// Keeps it still and off the lawn again.
    void park(int no);

    /// Toys are found even while a cat hides them.
    stage::Node& toy(int no);
    void grab(int no);
    /// Moves the finger so that the toy in it goes to `to`.
    void carry(stage::Point to) { (*this)->move(to + grip); }
    void let_go() { (*this)->release((*this)->host.stage.pointer()); }

    /// These two start and end with the shop closed.
    void place(int toy);
    void put_away(int toy);

    /// The number of frames until `done`.
    int frames_until(const std::function<bool()>& done);
    /// The sound with this symbol was played since the last look at the device's events.
    bool heard(const std::string& symbol) { return std::ranges::count(sounds(), symbol) != 0; }

private:
    stage::Container& lawn() { return get<stage::Container>("move_erea"); }
    void open_place_dialog(int toy);
};
