/*
 * Implements the chainable node handle and the per-node touch store behind it. Most calls act
 * straight on the engine node; the relative placements build a point in the reference's own space
 * and pass it to place(), which converts it through world space into the parent's space. The touch
 * calls share one store under the runtime global: addTouch and addTouches write their listeners
 * there, enableClick and swallowTouch go through addTouch, and the cancel calls look the listeners
 * up again. As the state sits in the node and that store, several handles to one node see the same
 * listeners.
 */
#include "app/utilities/ZZNodeEx.h"

#include <utility>

#include "app/managers/ZZFacade.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kGlobal = "ZZNodeEx";

engine::EventDispatcher& dispatcherOf(rt::Runtime& rt) { return rt.engine().director().getEventDispatcher(); }

}  // namespace

// Per-node fields.

ZZNodeExFields::Fields& ZZNodeExFields::of(const std::shared_ptr<engine::Node>& node)
{
    // The key is a bare address, which can be handed out again after a node dies. An entry
    // therefore counts only when its weak pointer still locks to this very node.
    auto it = fields_.find(node.get());
    if (it != fields_.end() && it->second.node.lock() == node)
        return it->second;
    // A new node, or a new one at the address of one that is gone.
    sweep();
    // The assignment resets whatever the slot held, so a fresh node starts without listeners. The
    // reference survives later insertions, because an unordered_map does not move its elements,
    // but a sweep erases the entry once its node is gone.
    Fields& f = fields_[node.get()];
    f = Fields{node, nullptr, nullptr};
    return f;
}

const ZZNodeExFields::Fields* ZZNodeExFields::find(const engine::Node* node) const
{
    auto it = fields_.find(node);
    // This method is const and cannot sweep, so an entry whose node has died is treated as absent
    // and left for the next sweep.
    if (it == fields_.end() || it->second.node.expired())
        return nullptr;
    return &it->second;
}

void ZZNodeExFields::sweep()
{
    // Erasing an entry also releases the store's shared ownership of both listeners.
    std::erase_if(fields_, [](const auto& entry) { return entry.second.node.expired(); });
}

// The handle.

ZZNodeEx::ZZNodeEx(rt::Runtime& rt, std::shared_ptr<engine::Node> node) : rt_(&rt), node_(std::move(node))
{
    // The other methods dereference node_ without a test, so a null node has to be stopped here.
    check(node_ != nullptr, "ZZNodeEx", "ctor", "the node is nil");
}

ZZNodeExFields& ZZNodeEx::fields() const
{
    // Creates the store on first use, so touch calls work even before loadZZNodeEx has run. The
    // returned reference relies on the runtime's global to keep the store alive after the local
    // pointer is gone.
    auto store = rt_->globalObject<ZZNodeExFields>(kGlobal);
    if (!store) {
        store = std::make_shared<ZZNodeExFields>();
        rt_->setGlobal(kGlobal, store);
    }
    return *store;
}

// Sizes.

float ZZNodeEx::width(bool countScale) const
{
    const float w = node_->getContentSize().width;
    // The sign of the scale is kept: a width of 100 at scale -0.5 gives -50, and placements that
    // use the scaled half width then shift the other way.
    return countScale ? w * node_->getScaleX() : w;
}

float ZZNodeEx::height(bool countScale) const
{
    const float h = node_->getContentSize().height;
    return countScale ? h * node_->getScaleY() : h;
}

engine::Rect ZZNodeEx::rect() const
{
    const engine::Size s = node_->getContentSize();
    return {0, 0, s.width, s.height};
}

// Scale, colour and visibility.

ZZNodeEx& ZZNodeEx::scale(float s)
{
    node_->setScale(s);
    return *this;
}

ZZNodeEx& ZZNodeEx::scale(const rt::Value& s)
{
    if (s.isNumber())
        node_->setScale(static_cast<float>(s.number()));
    return *this;
}

ZZNodeEx& ZZNodeEx::scaleX(float s)
{
    node_->setScaleX(s);
    return *this;
}

ZZNodeEx& ZZNodeEx::scaleY(float s)
{
    node_->setScaleY(s);
    return *this;
}

ZZNodeEx& ZZNodeEx::color(engine::Color3B c)
{
    node_->setColor(c);
    return *this;
}

ZZNodeEx& ZZNodeEx::visible(bool v)
{
    node_->setVisible(v);
    return *this;
}

// Positions.

ZZNodeEx& ZZNodeEx::posX(float x)
{
    node_->setPositionX(x);
    return *this;
}

ZZNodeEx& ZZNodeEx::posY(float y)
{
    node_->setPositionY(y);
    return *this;
}

ZZNodeEx& ZZNodeEx::posXAbs(float worldX)
{
    // Only x of the converted point is used. With a rotated parent x would also depend on the
    // world y, which is taken as 0 here.
    if (const engine::Node* parent = node_->getParent())
        node_->setPositionX(parent->convertToNodeSpace({worldX, 0}).x);
    return *this;
}

ZZNodeEx& ZZNodeEx::posYAbs(float worldY)
{
    if (const engine::Node* parent = node_->getParent())
        node_->setPositionY(parent->convertToNodeSpace({0, worldY}).y);
    return *this;
}

ZZNodeEx& ZZNodeEx::pos(engine::Vec2 p)
{
    node_->setPosition(p);
    return *this;
}

ZZNodeEx& ZZNodeEx::pos(float x, float y) { return pos(engine::Vec2{x, y}); }

std::optional<engine::Vec2> ZZNodeEx::posAbs() const
{
    const engine::Node* parent = node_->getParent();
    if (!parent)
        return std::nullopt;
    return parent->convertToWorldSpace(node_->getPosition());
}

// Each axis is converted separately with the other at 0, so the pair meets the world point when
// the parent's axes are parallel to the world's.
ZZNodeEx& ZZNodeEx::posAbs(engine::Vec2 world) { return posXAbs(world.x).posYAbs(world.y); }

ZZNodeEx& ZZNodeEx::posAbs(std::optional<float> worldX, std::optional<float> worldY)
{
    // An absent coordinate leaves that axis as it was, so one axis can be moved alone.
    if (worldX)
        posXAbs(*worldX);
    if (worldY)
        posYAbs(*worldY);
    return *this;
}

ZZNodeEx& ZZNodeEx::offsetX(float dx) { return posX(posX() + dx); }

ZZNodeEx& ZZNodeEx::offsetY(float dy) { return posY(posY() + dy); }

ZZNodeEx& ZZNodeEx::offset(engine::Vec2 d) { return pos(pos() + d); }

ZZNodeEx& ZZNodeEx::offset(float dx, float dy) { return offset(engine::Vec2{dx, dy}); }

engine::Vec2 ZZNodeEx::getNodePos(engine::Vec2 world) const { return node_->convertToNodeSpace(world); }

std::optional<engine::Vec2> ZZNodeEx::getPosByPos(engine::Vec2 point, const NodePtr& reference,
                                                  const NodePtr& parent) const
{
    if (!reference)
        return std::nullopt;
    // The passed parent wins here and the node's own is the fallback, the reverse of place(). This
    // method only computes a point, so the caller may ask for any space.
    const engine::Node* into = parent ? parent.get() : node_->getParent();
    if (!into)
        return std::nullopt;
    return into->convertToNodeSpace(reference->convertToWorldSpace(point));
}

// Relative placement.

bool ZZNodeEx::place(const NodePtr& reference, const NodePtr& parent, engine::Vec2 point, bool setX, bool setY)
{
    if (!reference)
        return false;
    // A position is read in the space of the node's actual parent, so that one wins whenever it
    // exists. The argument serves a node that is not attached yet and should name the parent it is
    // going to get.
    const engine::Node* into = node_->getParent() ? node_->getParent() : parent.get();
    if (!into)
        return false;
    const engine::Vec2 p = into->convertToNodeSpace(reference->convertToWorldSpace(point));
    // The unset axis keeps its value, which lets calls such as top() and centerX() be chained
    // without undoing each other.
    if (setX)
        node_->setPositionX(p.x);
    if (setY)
        node_->setPositionY(p.y);
    return true;
}

ZZNodeEx& ZZNodeEx::center(const NodePtr& reference, const NodePtr& parent)
{
    if (reference) {
        const engine::Size r = reference->getContentSize();
        // It is the node's position, its anchor point, that lands on the middle of the reference;
        // the two centres coincide when the node is anchored in its middle.
        place(reference, parent, {r.width / 2, r.height / 2}, true, true);
    }
    return *this;
}

ZZNodeEx& ZZNodeEx::centerX(const NodePtr& reference, const NodePtr& parent)
{
    if (reference)
        place(reference, parent, {reference->getContentSize().width / 2, 0}, true, false);
    return *this;
}

ZZNodeEx& ZZNodeEx::centerY(const NodePtr& reference, const NodePtr& parent)
{
    if (reference)
        place(reference, parent, {0, reference->getContentSize().height / 2}, false, true);
    return *this;
}

ZZNodeEx& ZZNodeEx::top(const NodePtr& reference, const NodePtr& parent)
{
    // The half height is the node's own, scaled, and assumes a middle anchor. With a reference 40
    // high and a node 20 high at scale 2, the point is y = 40 + 20 = 60, so in an unscaled space
    // the node's lower edge rests on the reference's upper edge.
    if (reference)
        place(reference, parent, {0, reference->getContentSize().height + height2(true)}, false, true);
    return *this;
}

ZZNodeEx& ZZNodeEx::top1(const NodePtr& reference, const NodePtr& parent)
{
    // Goes on from the result of top() by moving down half the unscaled height: 60 becomes 50 for
    // a node 20 high at scale 2. The offset depends on place() succeeding, since otherwise each
    // call would push an unplaced node further down.
    if (reference && place(reference, parent, {0, reference->getContentSize().height + height2(true)}, false, true))
        offsetY(-height2());
    return *this;
}

ZZNodeEx& ZZNodeEx::innerTop(const NodePtr& reference, const NodePtr& parent)
{
    // The half height is subtracted, so the upper edges line up: 40 - 20 = 20 for the same sizes
    // as in top().
    if (reference)
        place(reference, parent, {0, reference->getContentSize().height - height2(true)}, false, true);
    return *this;
}

ZZNodeEx& ZZNodeEx::bottom(const NodePtr& reference, const NodePtr& parent)
{
    // No test of the reference is needed, because its size is not read here and place() itself
    // rejects null.
    place(reference, parent, {0, -height2(true)}, false, true);
    return *this;
}

ZZNodeEx& ZZNodeEx::innerBottom(const NodePtr& reference, const NodePtr& parent)
{
    place(reference, parent, {0, height2(true)}, false, true);
    return *this;
}

ZZNodeEx& ZZNodeEx::right(const NodePtr& reference, const NodePtr& parent)
{
    if (reference)
        place(reference, parent, {reference->getContentSize().width + width2(true), 0}, true, false);
    return *this;
}

ZZNodeEx& ZZNodeEx::right1(const NodePtr& reference, const NodePtr& parent)
{
    // The horizontal counterpart of top1(): the scaled half width goes into the point, then the
    // unscaled half is taken back, and only after a successful placement.
    if (reference && place(reference, parent, {reference->getContentSize().width + width2(true), 0}, true, false))
        offsetX(-width2());
    return *this;
}

ZZNodeEx& ZZNodeEx::innerRight(const NodePtr& reference, const NodePtr& parent)
{
    if (reference)
        place(reference, parent, {reference->getContentSize().width - width2(true), 0}, true, false);
    return *this;
}

ZZNodeEx& ZZNodeEx::left(const NodePtr& reference, const NodePtr& parent)
{
    // The reference's left edge is x = 0 in its own space, so a node 30 wide at scale 1 is placed
    // at x = -15.
    place(reference, parent, {-width2(true), 0}, true, false);
    return *this;
}

ZZNodeEx& ZZNodeEx::innerLeft(const NodePtr& reference, const NodePtr& parent)
{
    place(reference, parent, {width2(true), 0}, true, false);
    return *this;
}

// Delays and events.

ZZNodeEx& ZZNodeEx::playActionDelay(engine::ActionPtr action, const rt::Value& delay)
{
    if (!action)
        return *this;
    const double seconds = rt::toNumber(delay).value_or(0.0);
    // Comparing with > 0 is false for NaN as well as for negative numbers, so both end as a wait
    // of 0.
    const float wait = seconds > 0 ? static_cast<float>(seconds) : 0.0f;  // NaN too
    node_->runAction(engine::Sequence::create({engine::DelayTime::create(wait), std::move(action)}));
    return *this;
}

ZZNodeEx& ZZNodeEx::executeDelay(Action callback, const rt::Value& delay)
{
    // Stricter than playActionDelay: a delay that is not a number drops the callback here instead
    // of running it after a wait of 0.
    if (callback && delay.isNumber())
        playActionDelay(engine::CallFunc::create(std::move(callback)), delay);
    return *this;
}

ZZNodeEx& ZZNodeEx::dispatchCustomEvent(std::string eventName, rt::ValueList args)
{
    facade(*rt_)->dispatchCustomEvent(std::move(eventName), std::move(args));
    return *this;
}

ZZNodeEx& ZZNodeEx::dispatchGlobalEvent(std::string eventName, rt::ValueList args)
{
    facade(*rt_)->dispatchGlobalCustomEvent(std::move(eventName), std::move(args));
    return *this;
}

// Touch and click.

std::shared_ptr<ZZNodeEx::OneByOne> ZZNodeEx::addTouch(TouchHandlers handlers, std::optional<bool> swallow)
{
    engine::EventDispatcher& dispatcher = dispatcherOf(*rt_);
    ZZNodeExFields::Fields& f = fields().of(node_);
    // The previous listener has to leave the dispatcher before the field is overwritten;
    // afterwards nothing here could find it, and both would receive touches.
    if (f.single)
        dispatcher.removeEventListener(f.single);
    auto listener = OneByOne::create();
    f.single = listener;
    listener->setSwallowTouches(swallow.value_or(true));
    listener->onTouchBegan = std::move(handlers.began);
    listener->onTouchMoved = std::move(handlers.moved);
    listener->onTouchEnded = std::move(handlers.ended);
    listener->onTouchCancelled = std::move(handlers.cancelled);
    dispatcher.addEventListenerWithSceneGraphPriority(listener, node_);
    return listener;
}

std::shared_ptr<ZZNodeEx::AllAtOnce> ZZNodeEx::addTouches(TouchesHandlers handlers)
{
    engine::EventDispatcher& dispatcher = dispatcherOf(*rt_);
    ZZNodeExFields::Fields& f = fields().of(node_);
    // The multi-touch listener has a field of its own, so a node can carry one listener of each
    // kind and replacing one leaves the other registered.
    if (f.multi)
        dispatcher.removeEventListener(f.multi);
    auto listener = AllAtOnce::create();
    f.multi = listener;
    listener->onTouchesBegan = std::move(handlers.began);
    listener->onTouchesMoved = std::move(handlers.moved);
    listener->onTouchesEnded = std::move(handlers.ended);
    listener->onTouchesCancelled = std::move(handlers.cancelled);
    dispatcher.addEventListenerWithSceneGraphPriority(listener, node_);
    return listener;
}

ZZNodeEx& ZZNodeEx::cancelTouch()
{
    // The field is not cleared, so a second cancelTouch or a later addTouch passes the same
    // listener to the dispatcher again.
    if (auto listener = singleTouchListener())
        dispatcherOf(*rt_).removeEventListener(listener);
    return *this;
}

ZZNodeEx& ZZNodeEx::cancelTouches()
{
    if (auto listener = multiTouchListener())
        dispatcherOf(*rt_).removeEventListener(listener);
    return *this;
}

std::shared_ptr<ZZNodeEx::OneByOne> ZZNodeEx::swallowTouch()
{
    // With no swallow argument addTouch turns swallowing on, and it takes the place of any
    // single-touch listener the node had, a click handler included.
    return addTouch({.began = [](engine::Touch&, engine::Event&) { return true; }});
}

ZZNodeEx& ZZNodeEx::enableClick(ClickCallback callback, std::optional<bool> swallow)
{
    // The store owns the listener and the listener owns these handlers. A strong capture would
    // keep the node alive through them, its weak pointer would not expire, and sweep() could not
    // drop the entry.
    std::weak_ptr<engine::Node> weak = node_;
    auto inside = [weak](const engine::Touch& touch) {
        auto node = weak.lock();
        if (!node)
            return false;
        // The size is read at each touch, so later resizing is respected. Converting the touch
        // into node space accounts for the node's scale and position, which is why the rectangle
        // stays unscaled.
        const engine::Size s = node->getContentSize();
        return engine::Rect(0, 0, s.width, s.height).containsPoint(node->convertToNodeSpace(touch.getLocation()));
    };
    TouchHandlers handlers;
    handlers.began = [inside](engine::Touch& touch, engine::Event&) { return inside(touch); };
    handlers.ended = [weak, inside, callback = std::move(callback)](engine::Touch& touch, engine::Event&) {
        // The node may have died since the touch began. The locked pointer holds it through the
        // callback, so the callback may remove the node from its parent.
        auto node = weak.lock();
        if (node && inside(touch) && callback)
            callback(node);
    };
    // Clicks use the same single-touch slot as addTouch, so enabling a click replaces an earlier
    // touch handler, and a second enableClick replaces the first.
    addTouch(std::move(handlers), swallow.value_or(true));
    return *this;
}

std::shared_ptr<ZZNodeEx::OneByOne> ZZNodeEx::singleTouchListener() const
{
    // Reads the global directly rather than through fields(), so a mere query creates neither a
    // store nor an entry. A cancelled listener is still returned, since cancelling keeps the
    // field.
    auto store = rt_->globalObject<ZZNodeExFields>(kGlobal);
    const ZZNodeExFields::Fields* f = store ? store->find(node_.get()) : nullptr;
    return f ? f->single : nullptr;
}

std::shared_ptr<ZZNodeEx::AllAtOnce> ZZNodeEx::multiTouchListener() const
{
    auto store = rt_->globalObject<ZZNodeExFields>(kGlobal);
    const ZZNodeExFields::Fields* f = store ? store->find(node_.get()) : nullptr;
    return f ? f->multi : nullptr;
}

rt::Value loadZZNodeEx(rt::Runtime& rt)
{
    // An existing store has to survive a reload: with an empty one, addTouch could no longer find
    // and remove the listeners registered earlier.
    if (!rt.globalObject<ZZNodeExFields>(kGlobal))
        rt.setGlobal(kGlobal, std::make_shared<ZZNodeExFields>());
    return {};
}

}  // namespace layer
