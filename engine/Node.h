#pragma once
// Scene-graph node: ordered children (by z-order, then order of arrival), tag,
// name, parent, transform, colour, hit testing, enter and exit.
//
// Transform: a point p of the node's space lands in its parent's space at
// position + R(rotation) * S(scale) * (p - anchorInPoints), or, when the anchor
// is ignored for the position, at position + anchorInPoints + R * S * (p - anchorInPoints):
// the lower-left corner then sits at the position. Rotation is in degrees,
// clockwise. Drawing order: a parent before its children, children by z-order
// then arrival; what is drawn later is in front.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;

// The engine's built-in greyscale shader program.
inline constexpr std::string_view kShaderUIGrayScale = "ShaderUIGrayScale";

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kInvalidTag = -1;

    static std::shared_ptr<Node> create();
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Type name used by the dump.
    virtual const char* typeName() const { return "Node"; }

    void addChild(const std::shared_ptr<Node>& child, int localZOrder = 0, int tag = kInvalidTag);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder, std::string_view name);
    void removeChild(const std::shared_ptr<Node>& child);
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);

    // Children in drawing order.
    const std::vector<std::shared_ptr<Node>>& getChildren() const;
    std::shared_ptr<Node> getChildByTag(int tag) const;
    std::shared_ptr<Node> getChildByName(std::string_view name) const;
    Node* getParent() const { return parent_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    void setPosition(Vec2 p)
    {
        settleLayout();
        position_ = p;
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const
    {
        settleLayout();
        return position_;
    }
    void setPositionX(float x)
    {
        settleLayout();
        position_.x = x;
    }
    void setPositionY(float y)
    {
        settleLayout();
        position_.y = y;
    }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    // Fractions of the content size; (0, 0) for a plain node.
    void setAnchorPoint(Vec2 a)
    {
        settleLayout();
        anchor_ = a;
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    void setIgnoreAnchorPointForPosition(bool ignore)
    {
        settleLayout();
        ignoreAnchor_ = ignore;
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size s)
    {
        settleLayout();
        contentSize_ = s;
    }
    Size getContentSize() const { return contentSize_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setScale(float s)
    {
        settleLayout();
        scaleX_ = scaleY_ = s;
    }
    void setScaleX(float s)
    {
        settleLayout();
        scaleX_ = s;
    }
    void setScaleY(float s)
    {
        settleLayout();
        scaleY_ = s;
    }
    // The x scale (the uniform scale when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees)
    {
        settleLayout();
        rotation_ = degrees;
    }
    float getRotation() const { return rotation_; }

    // Colour and opacity. The displayed value multiplies in the displayed value
    // of the parent when the parent cascades it.
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // The shader program the node draws with, by name: empty for the default
    // one, else a built-in program (kShaderUIGrayScale); any other name fails
    // with std::invalid_argument.
    void setShaderProgram(std::string_view name);
    const std::string& getShaderProgram() const { return program_; }

    // Transforms; world space is the space of the root of the node's tree
    // (the scene).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
    // The same, with node points measured from the anchor.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const
    {
        return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
    }
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const
    {
        return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
    }
    // The content rectangle (0, 0, w, h) in the parent's space (axis-aligned box).
    Rect getBoundingBox() const;
    // The content rectangle in world space (axis-aligned box).
    Rect getWorldBoundingBox() const;

    // Visible itself, every ancestor visible, and running (under the running scene).
    bool isVisibleInWorld() const;
    // Whether a world point lies in the content rectangle [0, w] x [0, h] of the
    // node's space, edges included, and inside the clip area of every clipping
    // ancestor. Visibility does not count.
    bool containsWorldPoint(Vec2 world) const;
    // containsWorldPoint of a node that isVisibleInWorld.
    bool hitTest(Vec2 world) const { return isVisibleInWorld() && containsWorldPoint(world); }
    // Whether this node lets a world point of its descendants show; true for
    // nodes that do not clip.
    virtual bool clipContains(Vec2 /*world*/) const { return true; }

    // True between enter and exit: the node hangs under the running scene.
    bool isRunning() const { return running_; }
    // Enter: the node and its subtree start running, then the enter callback
    // runs. Exit: the exit callback runs, then the subtree stops running.
    virtual void onEnter();
    virtual void onExit();
    void setOnEnterCallback(std::function<void()> callback) { onEnterCallback_ = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }

    // Actions (engine/Action.h): started at once, advanced by the frame loop
    // while the node is running, owned by the node. Running an action that
    // already runs fails with std::logic_error; a null one with
    // std::invalid_argument. Stopping from inside an action's step is safe.
    void runAction(const std::shared_ptr<Action>& action);
    void stopAllActions();
    void stopAction(const std::shared_ptr<Action>& action);
    void stopActionByTag(int tag);
    std::shared_ptr<Action> getActionByTag(int tag) const;
    // Started and not yet stopped or done, paused ones included.
    std::size_t getNumberOfRunningActions() const;
    // Stops the actions of the node and of its whole subtree, running each
    // node's cleanup callback (a node before its children). A replaced scene
    // is cleaned up.
    void cleanup();
    void setOnCleanupCallback(std::function<void()> callback) { onCleanupCallback_ = std::move(callback); }
    // cleanup(), then removeFromParent().
    void removeFromParentAndCleanup();

    // One line of the dump: type, name, tag, z, position, size, visibility and
    // whatever the node type adds.
    virtual std::string describe() const;
    // The subtree, one node a line, children indented by two spaces.
    std::string dump() const;

protected:
    // A container that places its children lazily (a list view's inner
    // container) marks itself pending; reading or changing a child's geometry
    // (position, anchor, size, scale, rotation, transforms, the dump) first
    // runs layOutChildren, so what is observed is what an eager layout gives.
    void setChildLayoutPending(bool pending) { childLayoutPending_ = pending; }
    bool isChildLayoutPending() const { return childLayoutPending_; }
    // Runs the pending layout now, if there is one.
    void settleChildLayout()
    {
        if (childLayoutPending_)
            runChildLayout();
    }
    virtual void layOutChildren() {}
    // Runs after removeChild or removeAllChildren has taken children out (not
    // when the node is destroyed).
    virtual void onChildrenRemoved() {}
    // An owner of the node for a member that runs callbacks, any of which may
    // drop the node's other owners; empty for a node no shared_ptr owns.
    std::shared_ptr<Node> hold() { return weak_from_this().lock(); }

    // describe() in parts: type, name, tag, z, position, size, hidden, scale,
    // rotation, shader program; then colour and opacity when not the defaults.
    std::string describeGeometry() const;
    void describeColor(std::string& line) const;

private:
    void settleLayout() const
    {
        if (parent_ && parent_->childLayoutPending_) [[unlikely]]
            parent_->runChildLayout();
    }
    void runChildLayout();
    void checkNewChild(const std::shared_ptr<Node>& child) const;
    void insertChild(const std::shared_ptr<Node>& child, int localZOrder);
    void sortChildren() const;
    template <class Match>
    std::shared_ptr<Node> firstChildWhere(Match match) const;
    void dumpInto(std::string& out, int depth) const;

    friend class EventDispatcher;
    // A node destruction, or a release of nodes, in progress on this thread.
    class TeardownScope;
    // Clears `nodes`. The listeners of the nodes this destroys leave their
    // dispatchers in one sweep before it returns (at the end of the dispatch
    // when one runs), as for one subtree: clearing n nodes is O(n), not a pass
    // over every listener per node.
    static void releaseNodes(std::vector<std::shared_ptr<Node>>& nodes);
    // Numbers a tree in drawing order from `next`; used by touch and key dispatch.
    void numberInDrawOrder(std::uint32_t& next) const;
    // The dispatchers that hold listeners tied to this node (each one's handle,
    // gone with it); the destructor drops those listeners.
    std::vector<std::weak_ptr<EventDispatcher*>> listenerDispatchers_;

    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;
    int localZOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Color3B color_;
    std::string program_;
    std::uint8_t opacity_ = 255;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool childLayoutPending_ = false;
    mutable std::uint32_t drawOrder_ = 0;
    std::function<void()> onEnterCallback_;
    std::function<void()> onExitCallback_;
    std::function<void()> onCleanupCallback_;

    friend class ActionManager;
    // Hands the node to the action manager of its scene.
    void registerActions();
    void stepActions(float dt);
    std::vector<std::shared_ptr<Action>> actions_;
    bool actionsRegistered_ = false;
    bool steppingActions_ = false;
};

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene() { setIgnoreAnchorPointForPosition(true); }
    const char* typeName() const override { return "Scene"; }
    // The manager that runs the actions of the scene's nodes (the director's).
    void setActionManager(std::weak_ptr<ActionManager> manager) { actionManager_ = std::move(manager); }
    std::shared_ptr<ActionManager> getActionManager() const { return actionManager_.lock(); }

private:
    std::weak_ptr<ActionManager> actionManager_;
};

}  // namespace engine
