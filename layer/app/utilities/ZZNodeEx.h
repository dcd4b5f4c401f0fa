#pragma once
// The node extension: short operations on any engine node (sizes, chainable
// scale, colour and position accessors, world positions, placement relative
// to another node, delays, event forwarding to ZZFacade, touch and click).
//
// `ZZNodeEx` is a light handle over one node and the runtime:
//
//     nodeEx(rt, icon).scale(2).top(bar, parent).offsetY(4);
//
// Setters return the handle so calls chain; getters return the value. The
// handle holds the node strongly only for its own lifetime; keep nodes, not
// handles. The per-node touch listeners that `addTouch` and `addTouches` keep
// live in the runtime's global `ZZNodeEx`, tied weakly to their nodes.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/Action.h"
#include "engine/EventListenerTouch.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// The global `ZZNodeEx`: the per-node fields of the touch operations.
class ZZNodeExFields : public rt::Object {
public:
    struct Fields {
        std::weak_ptr<engine::Node> node;
        // ZZNodeEx_Node_Single_Touch_Listener / ZZNodeEx_Node_Multi_Touch_Listener
        std::shared_ptr<engine::EventListenerTouchOneByOne> single;
        std::shared_ptr<engine::EventListenerTouchAllAtOnce> multi;
    };

    // The fields of a live node; created empty when absent.
    Fields& of(const std::shared_ptr<engine::Node>& node);
    // The fields of the node, or null.
    const Fields* find(const engine::Node* node) const;
    std::size_t size() const { return fields_.size(); }

private:
    // Drops the fields of nodes that are gone.
    void sweep();

    std::unordered_map<const engine::Node*, Fields> fields_;
};

class ZZNodeEx {
public:
    using NodePtr = std::shared_ptr<engine::Node>;
    using Action = std::function<void()>;
    using OneByOne = engine::EventListenerTouchOneByOne;
    using AllAtOnce = engine::EventListenerTouchAllAtOnce;
    using ClickCallback = std::function<void(const std::shared_ptr<engine::Node>& node)>;

    // Handlers of `addTouch`, each optional.
    struct TouchHandlers {
        OneByOne::BeganCallback began{};
        OneByOne::Callback moved{};
        OneByOne::Callback ended{};
        OneByOne::Callback cancelled{};
    };
    // Handlers of `addTouches`, each optional.
    struct TouchesHandlers {
        AllAtOnce::Callback began{};
        AllAtOnce::Callback moved{};
        AllAtOnce::Callback ended{};
        AllAtOnce::Callback cancelled{};
    };

    // A null node fails an assertion.
    ZZNodeEx(rt::Runtime& rt, std::shared_ptr<engine::Node> node);

    const std::shared_ptr<engine::Node>& node() const { return node_; }

    // Sizes: content size; times the node's own scale on that axis when asked.
    float width(bool countScale = false) const;
    float width2(bool countScale = false) const { return width(countScale) / 2; }
    float height(bool countScale = false) const;
    float height2(bool countScale = false) const { return height(countScale) / 2; }
    engine::Size size() const { return node_->getContentSize(); }
    // (0, 0, unscaled width, unscaled height).
    engine::Rect rect() const;

    // Scale, colour and visibility.
    float scale() const { return node_->getScale(); }
    ZZNodeEx& scale(float s);
    // A number sets the uniform scale; any other value changes nothing.
    ZZNodeEx& scale(const rt::Value& s);
    float scaleX() const { return node_->getScaleX(); }
    ZZNodeEx& scaleX(float s);
    float scaleY() const { return node_->getScaleY(); }
    ZZNodeEx& scaleY(float s);
    ZZNodeEx& color(engine::Color3B c);
    bool visible() const { return node_->isVisible(); }
    ZZNodeEx& visible(bool v);

    // Positions.
    float posX() const { return node_->getPositionX(); }
    ZZNodeEx& posX(float x);
    float posY() const { return node_->getPositionY(); }
    ZZNodeEx& posY(float y);
    // The world point (x, 0), or (0, y), in the parent's space; nothing
    // without a parent.
    ZZNodeEx& posXAbs(float worldX);
    ZZNodeEx& posYAbs(float worldY);
    engine::Vec2 pos() const { return node_->getPosition(); }
    ZZNodeEx& pos(engine::Vec2 p);
    ZZNodeEx& pos(float x, float y);
    // The position in world space; nothing without a parent.
    std::optional<engine::Vec2> posAbs() const;
    ZZNodeEx& posAbs(engine::Vec2 world);
    ZZNodeEx& posAbs(std::optional<float> worldX, std::optional<float> worldY);
    ZZNodeEx& offsetX(float dx);
    ZZNodeEx& offsetY(float dy);
    ZZNodeEx& offset(engine::Vec2 d);
    ZZNodeEx& offset(float dx, float dy);
    // A world point in the node's own space.
    engine::Vec2 getNodePos(engine::Vec2 world) const;
    // `point` of the reference's own space, in the space of `parent` (the
    // node's parent when null); nothing without a reference or a parent.
    std::optional<engine::Vec2> getPosByPos(engine::Vec2 point, const NodePtr& reference,
                                            const NodePtr& parent = nullptr) const;

    // Placement relative to `reference`, through world space into the node's
    // parent, or `parent` when the node has none. Nothing happens without a
    // reference or without a space to convert into.
    ZZNodeEx& center(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& centerX(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& centerY(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& top(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& top1(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& innerTop(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& bottom(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& innerBottom(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& right(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& right1(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& innerRight(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& left(const NodePtr& reference, const NodePtr& parent = nullptr);
    ZZNodeEx& innerLeft(const NodePtr& reference, const NodePtr& parent = nullptr);

    // Runs on the node one sequence: a wait of `delay` seconds, then `action`;
    // so the node shows it among its actions and stopAllActions ends it. The
    // delay is turned into a number (rt::toNumber); absent, not numeric or
    // negative counts as 0. Nothing without an action.
    ZZNodeEx& playActionDelay(engine::ActionPtr action, const rt::Value& delay = {});
    // playActionDelay of an action that calls `callback`; only with a callback
    // and a delay that is a number.
    ZZNodeEx& executeDelay(Action callback, const rt::Value& delay);

    // ZZFacade's dispatchCustomEvent / dispatchGlobalCustomEvent.
    ZZNodeEx& dispatchCustomEvent(std::string eventName, rt::ValueList args = {});
    ZZNodeEx& dispatchGlobalEvent(std::string eventName, rt::ValueList args = {});

    // A one-by-one touch listener at the node's scene-graph priority, replacing
    // the one an earlier addTouch left; swallowing on unless told otherwise.
    std::shared_ptr<OneByOne> addTouch(TouchHandlers handlers, std::optional<bool> swallow = std::nullopt);
    // An all-at-once listener, replacing the one an earlier addTouches left.
    std::shared_ptr<AllAtOnce> addTouches(TouchesHandlers handlers);
    // Remove the listener addTouch / addTouches keeps; the kept field stays.
    ZZNodeEx& cancelTouch();
    ZZNodeEx& cancelTouches();
    // addTouch whose began handler claims every touch.
    std::shared_ptr<OneByOne> swallowTouch();
    // Clickable on the unscaled content rectangle, edges included: the callback
    // gets the node when a touch begins and ends inside.
    ZZNodeEx& enableClick(ClickCallback callback = {}, std::optional<bool> swallow = std::nullopt);

    // The kept listeners (the per-node fields); null when never added.
    std::shared_ptr<OneByOne> singleTouchListener() const;
    std::shared_ptr<AllAtOnce> multiTouchListener() const;

private:
    // Sets the coordinates `setX` / `setY` from `point` of the reference's
    // space; false when nothing was placed.
    bool place(const NodePtr& reference, const NodePtr& parent, engine::Vec2 point, bool setX, bool setY);
    ZZNodeExFields& fields() const;

    rt::Runtime* rt_;
    std::shared_ptr<engine::Node> node_;
};

inline ZZNodeEx nodeEx(rt::Runtime& rt, std::shared_ptr<engine::Node> node) { return {rt, std::move(node)}; }

// Module "app.utilities.ZZNodeEx": publishes the global `ZZNodeEx` (the
// per-node fields) when absent.
rt::Value loadZZNodeEx(rt::Runtime& rt);

}  // namespace layer
