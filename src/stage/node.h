#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/placement.h"
#include "stage/signal.h"

namespace stage {

/// A pose that a playing clip is about to show, and in how many frames.
struct ComingPose {
    int in_frames = 0;
    platform::DrawItem item;
};

class Container;
class Node;
class Stage;

struct PointerEvent {
    /// The innermost object under the finger; for a roll-over or roll-out, the object entered or left.
    Node& target;
    /// In stage units.
    Point position;
};

/// An object of the display list. Nodes are held by `shared_ptr`. One that is taken off its parent stays alive until
/// the running tick or touch is over, so a handler may remove its own object and go on.
class Node : public Placement, public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage) : stage_(stage) {}
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    bool visible = true;
    /// False lets touches through the object and everything inside it.
    bool touchable = true;

    /// These three also report touches on anything inside the object.
    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> moved;
    Signal<const PointerEvent&> released;
    /// The finger entered or left the object as a whole.
    Signal<const PointerEvent&> rolled_over;
    Signal<const PointerEvent&> rolled_out;
    Signal<> destroyed;

    Stage& stage() const { return stage_; }
    Container* parent() const { return parent_; }
    bool is_inside(const Node& ancestor) const;
    bool on_display() const;
    /// False on the frames of its parent's timeline that leave it out.
    bool present() const { return present_; }
    /// Whether it is drawn when its parent is.
    bool shown() const { return visible && present_ && !masking_; }

    /// Takes it off its parent, if it has one.
    void remove();
    /// Puts it in front of its siblings.
    void raise();

    /// Cuts the object to the rectangle of `mask`, which is not drawn meanwhile. Null takes the mask off.
    void set_mask(Node* mask);
    Node* mask() const { return mask_.lock().get(); }

    Matrix stage_matrix() const;
    Point to_stage(Point local = {}) const { return stage_matrix().apply(local); }
    Point to_local(Point on_stage) const { return stage_matrix().inverted().apply(on_stage); }

    /// The rectangle round everything in the object, hidden parts too, in its own coordinates.
    virtual Rect local_bounds() const;
    /// The same rectangle in the parent's coordinates.
    Rect bounds() const { return matrix().apply(local_bounds()); }
    Rect bounds_in(const Node& space) const;
    Rect stage_bounds() const { return stage_matrix().apply(local_bounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// Whether a stage point lies on the object's drawn shape, whatever covers it.
    bool covers(Point on_stage);

protected:
    /// What the object itself shows, if anything.
    virtual platform::FigurePtr figure() const { return nullptr; }

private:
    friend class Clip;
    friend class Container;
    friend class Stage;

    virtual Container* as_container() { return nullptr; }

    /// Appends what the object shows, and to `coming` the poses it is about to show. `place` holds its parent's matrix,
    /// tint and clip.
    void draw(platform::DrawList& list, const platform::DrawItem& place, std::vector<ComingPose>* coming = nullptr);
    /// Appends the poses that the object itself comes to in the next frames, if it is playing.
    virtual void foresee(std::vector<ComingPose>& /*coming*/, const platform::DrawItem& /*own*/) const {}
    /// The topmost touchable object at a stage point, given the parent's stage matrix.
    Node* pick(Point on_stage, const Matrix& outer);

    Stage& stage_;
    Container* parent_ = nullptr;
    std::weak_ptr<Node> mask_;
    bool masking_ = false;
    bool present_ = true;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace stage
