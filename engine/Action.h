#pragma once
// Timed actions that nodes run (Node::runAction), advanced by the director's
// frame loop through the ActionManager, after the scheduler.
//
// Timing: an action started with runAction is first advanced by the next
// frame, by that frame's whole time. A finite action of duration d that has
// run for e seconds shows the progress t = min(1, e / d) (t = 1 when d is 0)
// and is done once e >= d; its last update is at t = 1 exactly, where every
// interpolating action sets its end value exactly. An action of duration
// kForever is never done.
//
// Composites: a sequence runs its children one after the other, each child
// ending (update at t = 1) before the next starts, several in one frame when
// the frame's time covers them; a spawn runs them side by side for the
// longest child's duration; a repeat runs its child n times in a row.
//
// Easing (rate r > 0): EaseIn maps t to t^r, EaseOut maps t to t^(1/r). With
// r = 0.5 EaseIn starts fast and EaseOut starts slowly; with r = 2 the other
// way round.
//
// An action runs on one node at a time and holds it weakly; the node owns its
// running actions, so they end with it. An action runs only while its node is
// running (under the running scene): a node that leaves the scene keeps its
// actions, paused, until it comes back or is cleaned up. Stepping allocates
// nothing.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

class Action {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();
    static constexpr int kInvalidTag = -1;

    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Seconds; kForever for an action without end.
    float getDuration() const { return duration_; }
    bool isForever() const { return duration_ == kForever; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Between start and stop.
    bool isRunning() const { return running_; }
    // A finite action that has run its whole duration.
    bool isDone() const { return !isForever() && elapsed_ >= duration_; }
    // The node it runs on; null when it does not run or the node is gone.
    std::shared_ptr<Node> getTarget() const { return target_.lock(); }

    // Driven by Node::runAction and by composites.
    virtual void startWithTarget(Node& target);
    virtual void stop();
    // Advances by dt: a finite action shows its progress (update), one
    // without end advances its own way.
    void step(Node& target, float dt);
    // Finite actions: shows progress t, 0 to 1.
    virtual void update(Node& target, float t) = 0;

protected:
    explicit Action(float duration);
    // Actions without end: advances by dt seconds.
    virtual void advance(Node& target, double dt);

private:
    std::weak_ptr<Node> target_;
    double elapsed_ = 0;
    float duration_;
    int tag_ = kInvalidTag;
    bool running_ = false;
};

using ActionPtr = std::shared_ptr<Action>;

// Scales to (sx, sy) from the scale the node has when the action starts.
class ScaleTo : public Action {
public:
    static std::shared_ptr<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
    static std::shared_ptr<ScaleTo> create(float duration, float sx, float sy);
    void startWithTarget(Node& target) override;
    void update(Node& target, float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : Action(duration), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Multiplies the starting scale by (sx, sy).
class ScaleBy : public ScaleTo {
public:
    static std::shared_ptr<ScaleBy> create(float duration, float scale) { return create(duration, scale, scale); }
    static std::shared_ptr<ScaleBy> create(float duration, float sx, float sy);
    void startWithTarget(Node& target) override;

private:
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

// Fades from the opacity the node has when the action starts.
class FadeTo : public Action {
public:
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    void startWithTarget(Node& target) override;
    void update(Node& target, float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : Action(duration), end_(opacity) {}

private:
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

// FadeTo 255.
class FadeIn : public FadeTo {
public:
    static std::shared_ptr<FadeIn> create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// FadeTo 0.
class FadeOut : public FadeTo {
public:
    static std::shared_ptr<FadeOut> create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Turns to `degrees` from the rotation the node has when the action starts,
// the whole way (from 10 to 370 is one full turn, not none).
class RotateTo : public Action {
public:
    static std::shared_ptr<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node& target) override;
    void update(Node& target, float t) override;

private:
    RotateTo(float duration, float degrees) : Action(duration), end_(degrees) {}
    float start_ = 0;
    float end_;
};

// Moves to a position from the one the node has when the action starts.
class MoveTo : public Action {
public:
    static std::shared_ptr<MoveTo> create(float duration, Vec2 position);
    void startWithTarget(Node& target) override;
    void update(Node& target, float t) override;

protected:
    MoveTo(float duration, Vec2 position) : Action(duration), end_(position) {}
    Vec2 start_;
    Vec2 end_;
};

// Moves by an offset.
class MoveBy : public MoveTo {
public:
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
    void startWithTarget(Node& target) override;

private:
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, delta), delta_(delta) {}
    Vec2 delta_;
};

// Waits.
class DelayTime : public Action {
public:
    static std::shared_ptr<DelayTime> create(float duration);
    void update(Node&, float) override {}

private:
    explicit DelayTime(float duration) : Action(duration) {}
};

// Duration 0: does its one thing once, at its first update.
class ActionInstant : public Action {
public:
    void startWithTarget(Node& target) override;
    void update(Node& target, float t) final;

protected:
    ActionInstant() : Action(0) {}
    virtual void fire(Node& target) = 0;

private:
    bool fired_ = false;
};

class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create();

private:
    Show() = default;
    void fire(Node& target) override;
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create();

private:
    Hide() = default;
    void fire(Node& target) override;
};

// Calls a function without arguments.
class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> callback);

private:
    explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
    void fire(Node& target) override;
    std::function<void()> callback_;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    using Callback = std::function<void(const std::shared_ptr<Node>& node)>;
    static std::shared_ptr<CallFuncN> create(Callback callback);

private:
    explicit CallFuncN(Callback callback) : callback_(std::move(callback)) {}
    void fire(Node& target) override;
    Callback callback_;
};

// Removes the node from its parent; with clean-up (the default) it also stops
// the actions of the node and of its subtree.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true);

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void fire(Node& target) override;
    bool cleanup_;
};

// Base of Sequence and Spawn: brings its children to a time from the start.
class ActionGroup : public Action {
public:
    const std::vector<ActionPtr>& getActions() const { return actions_; }

    void startWithTarget(Node& target) override;
    void update(Node& target, float t) final;

protected:
    ActionGroup(std::vector<ActionPtr> actions, float duration);
    void advance(Node& target, double dt) final;
    // Brings the children to `time` seconds from the start; `finish` ends them.
    virtual void advanceTo(Node& target, double time, bool finish) = 0;

    std::vector<ActionPtr> actions_;
    double time_ = 0;  // seconds from the start
};

// Children one after the other; null entries are skipped. The duration is
// the sum, kForever when a child has no end (children after it never run).
class Sequence : public ActionGroup {
public:
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions);
    static std::shared_ptr<Sequence> create(std::initializer_list<ActionPtr> actions)
    {
        return create(std::vector<ActionPtr>(actions));
    }

    void startWithTarget(Node& target) override;
    void stop() override;

private:
    Sequence(std::vector<ActionPtr> actions, std::vector<double> ends, float duration);
    void advanceTo(Node& target, double time, bool finish) override;

    std::vector<double> ends_;  // end of each child, seconds from the start
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Children side by side; null entries are skipped. The duration is the
// longest child's, kForever when a child has no end.
class Spawn : public ActionGroup {
public:
    static std::shared_ptr<Spawn> create(std::vector<ActionPtr> actions);
    static std::shared_ptr<Spawn> create(std::initializer_list<ActionPtr> actions)
    {
        return create(std::vector<ActionPtr>(actions));
    }

    void startWithTarget(Node& target) override;
    void stop() override;

private:
    Spawn(std::vector<ActionPtr> actions, float duration);
    void advanceTo(Node& target, double time, bool finish) override;

    std::vector<char> ended_;  // per child
};

// A finite child `times` times in a row. A null or endless child fails with
// std::invalid_argument.
class Repeat : public Action {
public:
    static std::shared_ptr<Repeat> create(ActionPtr action, unsigned times);
    void startWithTarget(Node& target) override;
    void stop() override;
    void update(Node& target, float t) override;

private:
    Repeat(ActionPtr action, unsigned times);
    ActionPtr inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

// A finite child again and again, without end; a child of duration 0 runs
// once a frame. A null or endless child fails with std::invalid_argument.
class RepeatForever : public Action {
public:
    static std::shared_ptr<RepeatForever> create(ActionPtr action);
    void startWithTarget(Node& target) override;
    void stop() override;
    void update(Node&, float) override {}

private:
    explicit RepeatForever(ActionPtr action);
    void advance(Node& target, double dt) override;
    ActionPtr inner_;
    double local_ = 0;
};

// Eases a finite child (see the top of this file). A null or endless child,
// or a rate that is not above 0, fails with std::invalid_argument.
class EaseRateAction : public Action {
public:
    float getRate() const { return rate_; }
    void startWithTarget(Node& target) override;
    void stop() override;

protected:
    EaseRateAction(ActionPtr action, float rate);
    ActionPtr inner_;
    float rate_;
};

class EaseIn : public EaseRateAction {
public:
    static std::shared_ptr<EaseIn> create(ActionPtr action, float rate);
    void update(Node& target, float t) override;

private:
    using EaseRateAction::EaseRateAction;
};

class EaseOut : public EaseRateAction {
public:
    static std::shared_ptr<EaseOut> create(ActionPtr action, float rate);
    void update(Node& target, float t) override;

private:
    using EaseRateAction::EaseRateAction;
};

}  // namespace engine
