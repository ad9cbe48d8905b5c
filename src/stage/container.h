#pragma once

#include <string_view>
#include <vector>

#include "stage/node.h"

namespace stage {

class Clip;

/// An object with children. Index 0 is at the back.
class Container : public Node {
public:
    using Node::Node;
    ~Container() override;

    const std::vector<NodePtr>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }

    /// Puts `node` in front, taking it from where it was.
    template <typename T>
    T& add(const std::shared_ptr<T>& node) {
        insert(node, child_count());
        return *node;
    }
    /// Makes a `T` and puts it in front. It lives until it is removed.
    template <typename T, typename... Args>
    T& emplace(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Makes a library symbol and puts it in front. It lives until it is removed.
    Clip& add_symbol(std::string_view symbol, Point at = {});

    void insert(NodePtr node, int index);
    void remove_child(Node& child);
    void remove_children();

    int index_of(const Node& child) const;
    void set_index(Node& child, int index);
    void swap_children(Node& first, Node& second);

    /// The descendant at a dotted path of names, or null. Containers without a name need not be mentioned.
    Node* find(std::string_view path) const;
    /// As `find`, but a child that is missing or is no `T` is an error that names it.
    template <typename T = Node>
    T& child(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (found == nullptr) no_such_child(path);
        return *found;
    }

    Rect local_bounds() const override;

private:
    friend class Clip;
    friend class Stage;

    Container* as_container() final { return this; }
    /// Moves every clip in here on by one frame, and lists those that have reached a script.
    virtual void advance(std::vector<std::shared_ptr<Clip>>& scripted);
    /// What error messages call this object.
    virtual std::string label() const { return name; }
    [[noreturn]] void no_such_child(std::string_view path) const;

    std::vector<NodePtr> children_;
};

}  // namespace stage
