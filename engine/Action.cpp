/*
 * Turns elapsed time into changes on a node, for single actions and for composites that drive
 * children. step() is the entry point: a finite action gets update() with a progress from 0 to 1,
 * an endless one gets advance() with the seconds passed. Composites hand finite children a
 * progress through update() and use step() just for endless ones, so a finite child's own elapsed_
 * stays at 0. startWithTarget() has to come first, since it captures start values and resets
 * counters, which also lets one object run again. A callback may stop the whole action in
 * mid-update, so composites check isRunning() after a child has acted.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Node.h"

namespace engine {

namespace {

// Exact at both ends.
float lerp(float a, float b, float t) { return std::lerp(a, b, t); }

// Has to run before a constructor that dereferences the action, as Repeat's does to read the
// duration.
void requireFinite(const ActionPtr& action, const char* what)
{
    if (!action) {
        throw std::invalid_argument(std::string(what) + ": the action is null");
    }
    if (action->isForever()) {
        throw std::invalid_argument(std::string(what) + ": the action has no end");
    }
}

// Lets the loops in Sequence and Spawn dereference their children without a check.
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions)
{
    std::erase_if(actions, [](const ActionPtr& a) { return !a; });
    return actions;
}

// The negated comparison also rejects NaN, for which each ordered comparison is false. Infinity
// passes, because kForever is a valid duration.
float checkedDuration(float duration)
{
    if (!(duration >= 0)) {
        throw std::invalid_argument("action: the duration is negative or not a number");
    }
    return duration;
}

}  // namespace

// ---- Action

Action::Action(float duration) : duration_(checkedDuration(duration)) {}

// weak_from_this() gives an empty pointer unless a shared_ptr owns the node, and getTarget() would
// then return null. The updates themselves use the reference passed in.
void Action::startWithTarget(Node& target)
{
    target_ = target.weak_from_this();
    elapsed_ = 0;
    running_ = true;
}

// Leaves elapsed_ alone, so isDone() keeps its answer after the stop.
void Action::stop()
{
    running_ = false;
    target_.reset();
}

void Action::step(Node& target, float dt)
{
    elapsed_ += static_cast<double>(dt);
    if (isForever()) {
        advance(target, static_cast<double>(dt));
        return;
    }
    // A duration of 0 goes straight to 1, which avoids dividing by zero. With duration 2 and 0.5 s
    // elapsed t is 0.25; a late frame at 2.3 s is held at 1.
    const double t = duration_ > 0 ? std::min(1.0, elapsed_ / static_cast<double>(duration_)) : 1.0;
    update(target, static_cast<float>(t));
}

// Does nothing by default, so a plain action created with kForever just keeps running without
// touching the node.
void Action::advance(Node&, double) {}

// ---- Scale, fade, move

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy)
{
    // The constructor is protected, which rules out std::make_shared; the other factories use new
    // for the same kind of reason.
    return std::shared_ptr<ScaleTo>(new ScaleTo(duration, sx, sy));
}

void ScaleTo::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    startX_ = target.getScaleX();
    startY_ = target.getScaleY();
}

void ScaleTo::update(Node& target, float t)
{
    target.setScaleX(lerp(startX_, endX_, t));
    target.setScaleY(lerp(startY_, endY_, t));
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float sx, float sy)
{
    return std::shared_ptr<ScaleBy>(new ScaleBy(duration, sx, sy));
}

// The base call has to come first, as it reads the current scale into startX_ and startY_. The end
// is worked out anew at each start, so repeats compound: a factor of 2 takes scale 1 to 2, then to
// 4.
void ScaleBy::startWithTarget(Node& target)
{
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

std::shared_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity)
{
    return std::shared_ptr<FadeTo>(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    start_ = target.getOpacity();
}

void FadeTo::update(Node& target, float t)
{
    const float value = lerp(static_cast<float>(start_), static_cast<float>(end_), t);
    // Rounds to the nearest step instead of cutting off: halfway from 255 to 0 is 127.5, which
    // becomes 128. The clamp keeps the value in range for the narrowing cast.
    target.setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

std::shared_ptr<FadeIn> FadeIn::create(float duration) { return std::shared_ptr<FadeIn>(new FadeIn(duration)); }

std::shared_ptr<FadeOut> FadeOut::create(float duration) { return std::shared_ptr<FadeOut>(new FadeOut(duration)); }

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees)
{
    return std::shared_ptr<RotateTo>(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    start_ = target.getRotation();
}

void RotateTo::update(Node& target, float t) { target.setRotation(lerp(start_, end_, t)); }

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 position)
{
    return std::shared_ptr<MoveTo>(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    start_ = target.getPosition();
}

void MoveTo::update(Node& target, float t) { target.setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)); }

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta)
{
    return std::shared_ptr<MoveBy>(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node& target)
{
    MoveTo::startWithTarget(target);
    // Replaces the offset that the constructor passed to MoveTo as a position. Each start adds
    // delta_ to where the node is then, so a repeated MoveBy travels further on each run.
    end_ = start_ + delta_;
}

std::shared_ptr<DelayTime> DelayTime::create(float duration)
{
    return std::shared_ptr<DelayTime>(new DelayTime(duration));
}

// ---- Instant actions

void ActionInstant::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    // Rearms the action, so that a Repeat or RepeatForever around it fires it once per run.
    fired_ = false;
}

void ActionInstant::update(Node& target, float)
{
    if (!fired_) {
        // Set before the call, so an update() made from inside fire() cannot fire a second time.
        fired_ = true;
        fire(target);
    }
}

std::shared_ptr<Show> Show::create() { return std::shared_ptr<Show>(new Show()); }
void Show::fire(Node& target) { target.setVisible(true); }

std::shared_ptr<Hide> Hide::create() { return std::shared_ptr<Hide>(new Hide()); }
void Hide::fire(Node& target) { target.setVisible(false); }

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> callback)
{
    return std::shared_ptr<CallFunc>(new CallFunc(std::move(callback)));
}

void CallFunc::fire(Node&)
{
    // Calling an empty std::function would throw std::bad_function_call; an empty callback is
    // skipped instead.
    if (callback_) {
        callback_();
    }
}

std::shared_ptr<CallFuncN> CallFuncN::create(Callback callback)
{
    return std::shared_ptr<CallFuncN>(new CallFuncN(std::move(callback)));
}

void CallFuncN::fire(Node& target)
{
    if (callback_) {
        callback_(target.shared_from_this());
    }
}

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup)
{
    return std::shared_ptr<RemoveSelf>(new RemoveSelf(cleanup));
}

void RemoveSelf::fire(Node& target)
{
    // Held: the parent may own the node's last reference.
    const std::shared_ptr<Node> keep = target.shared_from_this();
    // The reference stays valid for cleanup() below only because keep holds the node.
    target.removeFromParent();
    if (cleanup_) {
        target.cleanup();
    }
}

// ---- ActionGroup

ActionGroup::ActionGroup(std::vector<ActionPtr> actions, float duration)
    : Action(duration), actions_(std::move(actions))
{}

void ActionGroup::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    time_ = 0;
}

void ActionGroup::update(Node& target, float t)
{
    const bool finish = t >= 1;
    const double total = static_cast<double>(getDuration());
    // The duration is a float while a Sequence keeps its child ends as doubles, so the two may
    // differ by rounding. The finish flag ends the children whatever that comparison says.
    advanceTo(target, finish ? total : static_cast<double>(t) * total, finish);
}

// time_ is not changed here: advanceTo() still needs the old value to tell how much time an
// endless child has to be given.
void ActionGroup::advance(Node& target, double dt) { advanceTo(target, time_ + dt, false); }

// ---- Sequence

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions)
{
    actions = withoutNulls(std::move(actions));
    std::vector<double> ends;
    ends.reserve(actions.size());
    double sum = 0;
    bool forever = false;
    // Builds the running end times. Durations 1, 2, endless, 1 give ends 1, 3, infinity, infinity,
    // and the whole sequence becomes endless.
    for (const ActionPtr& a : actions) {
        if (a->isForever()) {
            forever = true;
        }
        sum += forever ? 0.0 : static_cast<double>(a->getDuration());
        ends.push_back(forever ? std::numeric_limits<double>::infinity() : sum);
    }
    const float duration = forever ? kForever : static_cast<float>(sum);
    return std::shared_ptr<Sequence>(new Sequence(std::move(actions), std::move(ends), duration));
}

Sequence::Sequence(std::vector<ActionPtr> actions, std::vector<double> ends, float duration)
    : ActionGroup(std::move(actions), duration), ends_(std::move(ends))
{}

void Sequence::startWithTarget(Node& target)
{
    ActionGroup::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    // Children before current_ were stopped as they ended and later ones have not started, so at
    // most one needs stopping. After the last child current_ equals the size, hence the bound.
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    Action::stop();
}

// Expects time not to decrease between calls, because current_ only moves forward until the next
// start. The loop lets a long frame end several children: with ends 1 and 3, a jump from 0.5 to 2
// ends the first child and shows the second at (2 - 1) / 2 = 0.5.
void Sequence::advanceTo(Node& target, double time, bool finish)
{
    while (current_ < actions_.size()) {
        Action& child = *actions_[current_];
        const double begin = current_ == 0 ? 0.0 : ends_[current_ - 1];
        if (!currentStarted_) {
            child.startWithTarget(target);
            currentStarted_ = true;
        }
        if (child.isForever()) {
            // Gives the child only the time since it began. If it begins at 1.0 and the frame goes
            // from 0.9 to 1.1, it gets 0.1 s, not 0.2.
            child.step(target, static_cast<float>(time - std::max(time_, begin)));
            break;
        }
        const double end = ends_[current_];
        if (finish || time >= end) {
            child.update(target, 1);
            // By now stop() has also ended the child and cleared currentStarted_; going on would
            // start the next child of a stopped sequence.
            if (!isRunning()) {
                return;  // stopped from inside the child
            }
            child.stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        // Not 0 here: a child of no length ends where it begins, and that time has been reached,
        // so the branch above has taken it.
        const double d = static_cast<double>(child.getDuration());
        child.update(target, static_cast<float>((time - begin) / d));
        break;
    }
    time_ = time;
}

// ---- Spawn

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions)
{
    actions = withoutNulls(std::move(actions));
    float duration = 0;
    for (const ActionPtr& a : actions) {
        // kForever is infinity, so one endless child makes the maximum, and thus the spawn,
        // endless.
        duration = std::max(duration, a->getDuration());
    }
    return std::shared_ptr<Spawn>(new Spawn(std::move(actions), duration));
}

// The base is built first, so actions_ is already filled when its size is read; the parameter has
// been moved from by then.
Spawn::Spawn(std::vector<ActionPtr> actions, float duration)
    : ActionGroup(std::move(actions), duration), ended_(actions_.size(), 0)
{}

void Spawn::startWithTarget(Node& target)
{
    ActionGroup::startWithTarget(target);
    std::fill(ended_.begin(), ended_.end(), 0);
    // All children capture their start values before any of them moves the node. Two MoveBy
    // children therefore start from the same position, and while both run the later one in the
    // list sets the final position of the frame.
    for (const ActionPtr& a : actions_) {
        a->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The flag keeps children that ended earlier from being stopped twice.
        if (!ended_[i]) {
            actions_[i]->stop();
            ended_[i] = 1;
        }
    }
    Action::stop();
}

// Children of 1 s and 3 s at time 1.5: the first is shown at 1, stopped and skipped from then on,
// the second is shown at 0.5.
void Spawn::advanceTo(Node& target, double time, bool finish)
{
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (ended_[i]) {
            continue;
        }
        Action& child = *actions_[i];
        if (child.isForever()) {
            child.step(target, static_cast<float>(time - time_));
        } else {
            const double d = static_cast<double>(child.getDuration());
            if (finish || time >= d) {
                child.update(target, 1);
                if (!isRunning()) {
                    return;
                }
                child.stop();
                ended_[i] = 1;
            } else {
                child.update(target, static_cast<float>(time / d));
            }
        }
        // Covers the endless step and the partial update, either of which may have stopped the
        // spawn; the remaining children must then be left alone.
        if (!isRunning()) {
            return;
        }
    }
    time_ = time;
}

// ---- Repeat

std::shared_ptr<Repeat> Repeat::create(ActionPtr action, unsigned times)
{
    requireFinite(action, "Repeat");
    return std::shared_ptr<Repeat>(new Repeat(std::move(action), times));
}

// The duration is read in the base initialiser, before inner_ takes the pointer over. With times 0
// it is 0, and update() never starts the child.
Repeat::Repeat(ActionPtr action, unsigned times)
    : Action(static_cast<float>(static_cast<double>(action->getDuration()) * times)),
      inner_(std::move(action)),
      times_(times)
{}

void Repeat::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop()
{
    if (innerStarted_) {
        inner_->stop();
        innerStarted_ = false;
    }
    Action::stop();
}

void Repeat::update(Node& target, float t)
{
    const bool finish = t >= 1;
    const double d = static_cast<double>(inner_->getDuration());
    // Time from the start of the first run. For a child of 2 s run 3 times, t = 0.5 gives 3 s: run
    // one ends at 2, and run two is shown at (3 - 2) / 2 = 0.5.
    const double time = static_cast<double>(t) * d * times_;
    while (completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target);
            innerStarted_ = true;
        }
        const double end = d * (completed_ + 1);
        if (finish || time >= end) {
            inner_->update(target, 1);
            if (!isRunning()) {
                return;
            }
            inner_->stop();
            innerStarted_ = false;
            ++completed_;
            continue;
        }
        // d is above 0 here, since with d = 0 both time and end are 0 and the branch above is
        // taken.
        inner_->update(target, static_cast<float>((time - d * completed_) / d));
        break;
    }
}

// ---- RepeatForever

std::shared_ptr<RepeatForever> RepeatForever::create(ActionPtr action)
{
    requireFinite(action, "RepeatForever");
    return std::shared_ptr<RepeatForever>(new RepeatForever(std::move(action)));
}

RepeatForever::RepeatForever(ActionPtr action) : Action(kForever), inner_(std::move(action)) {}

void RepeatForever::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    local_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    inner_->stop();
    Action::stop();
}

void RepeatForever::advance(Node& target, double dt)
{
    const double d = static_cast<double>(inner_->getDuration());
    local_ += dt;
    if (d <= 0) {
        // One run a frame.
        inner_->update(target, 1);
        if (!isRunning()) {
            return;
        }
        inner_->stop();
        inner_->startWithTarget(target);
        local_ = 0;
        return;
    }
    // Catches up on whole runs and keeps the remainder, so no time is lost between runs. With d =
    // 0.5, local_ = 0.4 and dt = 0.75 the sum is 1.15: two runs end and the third is shown at 0.15
    // / 0.5 = 0.3.
    while (local_ >= d) {
        inner_->update(target, 1);
        if (!isRunning()) {
            return;
        }
        inner_->stop();
        // Starting again makes the child read the node's current values, so a relative child goes
        // on from where the last run left it.
        inner_->startWithTarget(target);
        local_ -= d;
    }
    inner_->update(target, static_cast<float>(local_ / d));
}

// ---- Easing

EaseRateAction::EaseRateAction(ActionPtr action, float rate)
    : Action(action ? action->getDuration() : 0), inner_(std::move(action)), rate_(rate)
{}

void EaseRateAction::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseRateAction::stop()
{
    inner_->stop();
    Action::stop();
}

namespace {

void checkEase(const ActionPtr& action, float rate, const char* what)
{
    requireFinite(action, what);
    // Written as a negation to reject NaN too. A rate of 0 would make the exponent 1 / rate_ in
    // EaseOut infinite.
    if (!(rate > 0)) {
        throw std::invalid_argument(std::string(what) + ": the rate is not above 0");
    }
}

}  // namespace

std::shared_ptr<EaseIn> EaseIn::create(ActionPtr action, float rate)
{
    checkEase(action, rate, "EaseIn");
    return std::shared_ptr<EaseIn>(new EaseIn(std::move(action), rate));
}

// Powers of 0 and 1 with a positive exponent are 0 and 1, so both ends stay exact, and progress
// never runs backwards for an inner composite. With rate 2, t = 0.5 becomes 0.25.
void EaseIn::update(Node& target, float t) { inner_->update(target, std::pow(t, rate_)); }

std::shared_ptr<EaseOut> EaseOut::create(ActionPtr action, float rate)
{
    checkEase(action, rate, "EaseOut");
    return std::shared_ptr<EaseOut>(new EaseOut(std::move(action), rate));
}

// With rate 2, t = 0.25 becomes 0.5, undoing what EaseIn does at the same rate.
void EaseOut::update(Node& target, float t) { inner_->update(target, std::pow(t, 1 / rate_)); }

}  // namespace engine
