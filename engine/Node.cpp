/*
 * Keeps a tree in which a parent owns its children through shared pointers and each child points
 * back with a raw pointer, cleared on removal or when the parent dies. Additions append to one
 * vector and only mark it dirty when the order breaks; the sort waits until drawing order is asked
 * for. Enter and exit travel down the tree, and because their callbacks may change it, they walk
 * copies and recheck each child's parent and running state. Transforms settle a postponed layout
 * first, then combine upwards to the root. Node destruction is counted per thread, so dispatchers
 * are swept once per outermost teardown.
 */
#include "engine/Node.h"

#include "engine/EscapedText.h"
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace engine {

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

namespace {

// Node destructions and releases of nodes in progress on this thread, and the
// dispatchers that lost listeners in them: swept once when the outermost one
// ends.
struct Teardown {
    // Above 1 while a destructor runs inside another one, as when a parent's destruction destroys
    // its children.
    int depth = 0;
    std::vector<std::weak_ptr<EventDispatcher*>> dispatchers;
};
thread_local Teardown teardown;

}  // namespace

class Node::TeardownScope {
public:
    TeardownScope() { ++teardown.depth; }
    ~TeardownScope()
    {
        if (--teardown.depth == 0) {
            // The list is moved to a local first: if a sweep destroys more nodes, their scope
            // starts again from depth 0 and records into the member list, which must not be the
            // one being walked.
            const auto dispatchers = std::move(teardown.dispatchers);
            teardown.dispatchers.clear();
            for (const auto& handle : dispatchers) {
                // The handle is weak, so a dispatcher that died during the teardown is skipped.
                if (const auto dispatcher = handle.lock()) {
                    (*dispatcher)->sweepGoneNodes();
                }
            }
        }
    }
    TeardownScope(const TeardownScope&) = delete;
    TeardownScope& operator=(const TeardownScope&) = delete;
};

Node::~Node()
{
    // Declared first so that it ends last, after the children have been cleared below. Their
    // destructors then run at a greater depth and leave the sweep to this scope or one further
    // out.
    const TeardownScope scope;
    for (const auto& handle : listenerDispatchers_) {
        if (const auto dispatcher = handle.lock()) {
            (*dispatcher)->nodeGone();
            auto& seen = teardown.dispatchers;
            // Each dispatcher is recorded once however many nodes report it. Weak pointers have no
            // equality operator, so the locked pointers are compared.
            if (std::none_of(seen.begin(), seen.end(), [&](const auto& h) { return h.lock() == dispatcher; })) {
                seen.push_back(handle);
            }
        }
    }
    // Children that outlive their parent must not point at it; the others go
    // within this destruction.
    for (const auto& child : children_) {
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
    // Cleared here rather than left to member destruction, which runs after the body and so after
    // `scope` has ended; each child would then trigger a sweep of its own.
    children_.clear();
}

void Node::releaseNodes(std::vector<std::shared_ptr<Node>>& nodes)
{
    const TeardownScope scope;
    nodes.clear();
}

void Node::setShaderProgram(std::string_view name)
{
    // Checked before the assignment, so a rejected name leaves the current program in place.
    if (!name.empty() && name != kShaderUIGrayScale) {
        throw std::invalid_argument("no shader program named '" + std::string(name) + "'");
    }
    program_ = name;
}

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

// Runs before addChild changes anything, so a failed add leaves the child's tag, name and parent
// as they were.
void Node::checkNewChild(const std::shared_ptr<Node>& child) const
{
    if (!child) {
        throw std::invalid_argument("addChild: child is null");
    }
    if (child->parent_) {
        throw std::logic_error("addChild: child already has a parent");
    }
    if (child.get() == this) {
        throw std::logic_error("addChild: a node cannot be its own child");
    }
}

void Node::insertChild(const std::shared_ptr<Node>& child, int localZOrder)
{
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival_++;
    // Comparing with the last child is enough: in a sorted list it has the highest z-order, and an
    // equal z-order is still in order because the newcomer's arrival is later. Adding z 3 after 0
    // and 5 sets the flag; adding another 5 does not.
    if (!children_.empty() && children_.back()->localZOrder_ > localZOrder) {
        childrenDirty_ = true;
    }
    children_.push_back(child);
    // The child is already linked and listed when its enter callbacks run. Under a parent that is
    // not running it waits for the parent's own onEnter.
    if (running_) {
        child->onEnter();
    }
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder, int tag)
{
    checkNewChild(child);
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

// Leaves the child's tag alone, just as the tag overload leaves its name alone.
void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder, std::string_view name)
{
    checkNewChild(child);
    child->name_.assign(name);
    insertChild(child, localZOrder);
}

void Node::removeChild(const std::shared_ptr<Node>& child)
{
    if (!child || child->parent_ != this) {
        return;
    }
    // The child's exit callback may drop this node.
    const std::shared_ptr<Node> self = hold();
    // A child leaves where the pending layout puts it.
    settleChildLayout();
    // `child` may refer to the slot that is erased below.
    std::shared_ptr<Node> keep = child;
    // During onExit the child still names this node as parent but has left the list, so a nested
    // removeChild for it passes the first check and must stop at this lookup.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it == children_.end()) {
        return;  // already on its way out
    }
    children_.erase(it);
    // The parent stays readable during onExit.
    if (keep->running_) {
        keep->onExit();
    }
    if (keep->parent_ == this) {
        keep->parent_ = nullptr;
    }
    // Called once the child is unlinked, so an override sees the list and the parent pointer in
    // their final state.
    onChildrenRemoved();
}

void Node::removeFromParent()
{
    if (parent_) {
        parent_->removeChild(shared_from_this());
    }
}

void Node::removeAllChildren()
{
    // An exit callback may drop this node.
    const std::shared_ptr<Node> self = hold();
    settleChildLayout();
    std::vector<std::shared_ptr<Node>> old;
    // The list is emptied before the first exit callback. A nested removal of one of these
    // children finds nothing to erase, and a child that a callback adds goes into the new list and
    // stays.
    old.swap(children_);
    childrenDirty_ = false;
    for (const auto& child : old) {
        if (child->running_) {
            child->onExit();
        }
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
    onChildrenRemoved();
    // Released last, after the hook has run, and in one scope so that the listeners of all these
    // nodes share a sweep.
    releaseNodes(old);
}

// Removes at most one child, the first match in drawing order, and does nothing when there is
// none.
void Node::removeChildByTag(int tag)
{
    if (auto child = getChildByTag(tag)) {
        removeChild(child);
    }
}

void Node::removeChildByName(std::string_view name)
{
    if (auto child = getChildByName(name)) {
        removeChild(child);
    }
}

void Node::sortChildren() const
{
    if (!childrenDirty_) {
        return;
    }
    // Arrival numbers differ between siblings, so no two children compare equal and the unstable
    // std::sort still gives one definite order.
    std::sort(children_.begin(), children_.end(), [](const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// The reference is to the live list: adding or removing a child while iterating over it
// invalidates the iteration, which is why onEnter and onExit copy it.
const std::vector<std::shared_ptr<Node>>& Node::getChildren() const
{
    sortChildren();
    return children_;
}

// The first child in drawing order that matches, found without sorting the
// children: a lookup between additions stays linear.
template <class Match>
std::shared_ptr<Node> Node::firstChildWhere(Match match) const
{
    const std::shared_ptr<Node>* best = nullptr;
    for (const auto& child : children_) {
        if (!match(*child)) {
            continue;
        }
        // In a sorted list the first match is the answer. Otherwise the scan goes on and keeps the
        // match with the lowest z-order, then the earliest arrival.
        if (!childrenDirty_) {
            return child;
        }
        if (!best || child->localZOrder_ < (*best)->localZOrder_
            || (child->localZOrder_ == (*best)->localZOrder_ && child->arrival_ < (*best)->arrival_)) {
            best = &child;
        }
    }
    return best ? *best : nullptr;
}

std::shared_ptr<Node> Node::getChildByTag(int tag) const
{
    return firstChildWhere([tag](const Node& child) { return child.tag_ == tag; });
}

std::shared_ptr<Node> Node::getChildByName(std::string_view name) const
{
    return firstChildWhere([name](const Node& child) { return child.name_ == name; });
}

void Node::setLocalZOrder(int z)
{
    // Setting the same value keeps the place among equals, but leaving and coming back does not:
    // with A and B both at 0, moving A to 1 and back to 0 draws it after B.
    if (z == localZOrder_) {
        return;
    }
    localZOrder_ = z;
    if (parent_) {
        // A reordered child goes after its new equals.
        arrival_ = parent_->nextArrival_++;
        parent_->childrenDirty_ = true;
    }
}

void Node::onEnter()
{
    // Set before the children are visited, so a child added by a handler enters at once through
    // insertChild; the running check in the loop then keeps a child from entering twice.
    running_ = true;
    if (!actions_.empty() && !actionsRegistered_) {
        registerActions();
    }
    // A copy: enter handlers may add or remove children.
    const std::vector<std::shared_ptr<Node>> children = getChildren();
    for (const auto& child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    // A child's enter handler may have taken this node out of the scene, in which case its own
    // callback is skipped.
    if (onEnterCallback_ && running_) {
        // A copy: the callback may replace itself.
        const std::function<void()> callback = onEnterCallback_;
        callback();
    }
}

void Node::onExit()
{
    // The callback runs while the node and its subtree still count as running; children exit only
    // after this node's flag is cleared.
    if (onExitCallback_) {
        const std::function<void()> callback = onExitCallback_;
        callback();
    }
    running_ = false;
    const std::vector<std::shared_ptr<Node>> children = getChildren();
    for (const auto& child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// The walk ends at the first ancestor that does not cascade, so colours above it have no effect.
// Each step truncates: 200 under a parent's 128 gives 25600 / 255 = 100.
Color3B Node::getDisplayedColor() const
{
    Color3B c = color_;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        c.r = static_cast<std::uint8_t>(c.r * p->color_.r / 255);
        c.g = static_cast<std::uint8_t>(c.g * p->color_.g / 255);
        c.b = static_cast<std::uint8_t>(c.b * p->color_.b / 255);
    }
    return c;
}

std::uint8_t Node::getDisplayedOpacity() const
{
    // Held as unsigned so the product does not overflow a byte: 128 under a cascading 128 is 16384
    // / 255 = 64.
    unsigned o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
        o = o * p->opacity_ / 255;
    }
    return static_cast<std::uint8_t>(o);
}

void Node::runChildLayout()
{
    // Cleared before the layout runs, because placing the children calls their setters, which
    // would otherwise find the layout pending and start it again without end.
    childLayoutPending_ = false;
    layOutChildren();
}

AffineTransform Node::getNodeToParentTransform() const
{
    settleLayout();
    const Vec2 anchor = getAnchorPointInPoints();
    float cosR = 1;
    float sinR = 0;
    // Unrotated nodes skip the trigonometry and keep exact factors of 1 and 0.
    if (rotation_ != 0) {
        const double rad = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
        cosR = static_cast<float>(std::cos(rad));
        sinR = static_cast<float>(std::sin(rad));
    }
    // Clockwise rotation with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    AffineTransform t{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, 0, 0};
    Vec2 origin = position_;
    // With size 100x40, anchor (0.5, 0.5), position (200, 100) and no scaling or rotation, the
    // lower-left corner lands at (150, 80); when the anchor is ignored, origin becomes (250, 120)
    // and the corner lands at (200, 100).
    if (ignoreAnchor_) {
        origin += anchor;
    }
    // p -> origin + M * (p - anchor)
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // The node's own transform comes first and each ancestor's follows, innermost to
        // outermost. Each call also settles that ancestor's pending placement.
        t = t.concat(p->getNodeToParentTransform());
    }
    return t;
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{0, 0}, contentSize_}); }

Rect Node::getWorldBoundingBox() const { return getNodeToWorldTransform().apply(Rect{{0, 0}, contentSize_}); }

bool Node::isVisibleInWorld() const
{
    if (!running_) {
        return false;
    }
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

bool Node::containsWorldPoint(Vec2 world) const
{
    if (!Rect({0, 0}, contentSize_).containsPoint(convertToNodeSpace(world))) {
        return false;
    }
    // Starts at the parent: a clipping node limits its descendants, not itself.
    for (const Node* p = parent_; p; p = p->parent_) {
        if (!p->clipContains(world)) {
            return false;
        }
    }
    return true;
}

void Node::numberInDrawOrder(std::uint32_t& next) const
{
    // `next` is shared by the whole recursion, so a subtree takes consecutive numbers and a higher
    // number means further in front.
    drawOrder_ = next++;
    for (const auto& child : getChildren()) {
        child->numberInDrawOrder(next);
    }
}

std::string Node::describeGeometry() const
{
    // Needed because position_ is read directly below, without the getter that would settle the
    // layout.
    settleLayout();
    char geometry[160];
    std::snprintf(geometry, sizeof geometry, " tag=%d z=%d pos=(%g,%g) size=(%g,%g)", tag_, localZOrder_,
                  static_cast<double>(position_.x), static_cast<double>(position_.y),
                  static_cast<double>(contentSize_.width), static_cast<double>(contentSize_.height));
    std::string line = typeName();
    line += " name=" + quoteForDump(name_);
    line += geometry;
    // Reports this node's own flag; a node under a hidden ancestor is not marked.
    if (!visible_) {
        line += " hidden";
    }
    char extra[96];
    if (scaleX_ != 1 || scaleY_ != 1) {
        std::snprintf(extra, sizeof extra, " scale=(%g,%g)", static_cast<double>(scaleX_),
                      static_cast<double>(scaleY_));
        line += extra;
    }
    if (rotation_ != 0) {
        std::snprintf(extra, sizeof extra, " rotation=%g", static_cast<double>(rotation_));
        line += extra;
    }
    if (!program_.empty()) {
        line += " program=";
        line += program_;
    }
    return line;
}

void Node::describeColor(std::string& line) const
{
    char extra[48];
    // These are the node's own values, not the displayed ones that include its ancestors.
    if (!(color_ == Color3B{})) {
        std::snprintf(extra, sizeof extra, " color=(%d,%d,%d)", color_.r, color_.g, color_.b);
        line += extra;
    }
    if (opacity_ != 255) {
        std::snprintf(extra, sizeof extra, " opacity=%d", opacity_);
        line += extra;
    }
}

std::string Node::describe() const
{
    std::string line = describeGeometry();
    describeColor(line);
    return line;
}

void Node::dumpInto(std::string& out, int depth) const
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += describe();
    out += '\n';
    for (const auto& child : getChildren()) {
        child->dumpInto(out, depth + 1);
    }
}

std::string Node::dump() const
{
    std::string out;
    dumpInto(out, 0);
    return out;
}

}  // namespace engine
