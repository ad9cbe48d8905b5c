#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "stage/node.h"

namespace mewcrest {

/// A touch on a registered object. It travels up from `target` to every registered ancestor.
struct TouchEvent {
    enum Kind { MY_CLICK, MY_DOWN, MY_MOVE, MY_OUT, MY_OVER, kind_count };

    Kind kind;
    stage::Node& target;
    /// The object whose handler is running.
    stage::Node& current;
    /// In stage units.
    stage::Point position;
};

/// Turns the finger into clicks, presses and drags on registered objects, and darkens them while they are pressed.
/// A click is a press and a release on one object without leaving it. A registration ends with its object.
///
/// "Meido" is brightness, from -1 (black) to 1 (white).
class MyClickManager {
public:
    using Handler = std::function<void(const TouchEvent&)>;

    explicit MyClickManager(double commonDownMeido = 0);
    ~MyClickManager();

    /// These three replace one another, and each resets the pressed brightness to the common one.
    void addEventListener(stage::Node& obj, Handler click);
    void addEventListenerDown(stage::Node& obj, Handler down);
    void addEventListenerDownUp(stage::Node& obj, Handler down, Handler click);
    /// The finger moved while the object is pressed.
    void addEventListenerMove(stage::Node& obj, Handler move);
    /// The finger left the object while it was pressed, which cancels the click.
    void addEventListenerOut(stage::Node& obj, Handler out);
    void addEventListenerOver(stage::Node& obj, Handler over);

    void removeEventListener(stage::Node& obj);
    /// Drops the registrations of everything inside `scene`, but not its own.
    void removeEventListenerAll(const stage::Node& scene);

    /// The object is registered.
    bool hitCheck(stage::Node& obj) const { return find(obj) != nullptr; }
    /// The object is pressed, and the finger is still on it.
    bool is_down(stage::Node& obj) const;
    /// The object answers a press or a click.
    bool is_button(stage::Node& obj) const;

    /// These do nothing for an object that is not registered.
    void setDefaultMeido(stage::Node& obj, double meido);
    void setDownMeido(stage::Node& obj, double meido);
    void setClickFlg(stage::Node& obj, bool clickFlg);
    std::optional<bool> getClickFlg(stage::Node& obj) const;

private:
    struct MyClick;

    std::shared_ptr<MyClick> find(stage::Node& obj) const;
    MyClick& record(stage::Node& obj);
    void press(MyClick& record, const stage::PointerEvent& event);
    /// Ends a press with a click or a roll-out.
    void let_go(MyClick& record, TouchEvent::Kind kind, stage::Point position);
    void dispatch(TouchEvent::Kind kind, stage::Node& target, stage::Point position) const;

    double commonDownMeido_;
    std::map<stage::Node*, std::shared_ptr<MyClick>> records_;
};

/// Sets an object's brightness, unless it is wholly transparent.
void meidoChange(stage::Node& obj, double lightness);

}  // namespace mewcrest
