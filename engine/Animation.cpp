/*
 * Builds frame animations, plays them on a node through Animate, and keeps them by name in
 * AnimationCache. Animate turns the frames' delay units into start fractions of one loop when it
 * is built. Afterwards update, from the action's progress, and advance, from elapsed seconds, each
 * work out a fraction of the loop; showAt finds the frame for it and show puts it on the sprite.
 * startWithTarget must come first, since it settles whether the target is a sprite and resets the
 * clock and the last shown index.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"

namespace engine {

std::shared_ptr<AnimationFrame> AnimationFrame::create(std::shared_ptr<SpriteFrame> frame, float delayUnits,
                                                       rt::TablePtr userInfo)
{
    if (!frame) {
        return nullptr;
    }
    return std::make_shared<AnimationFrame>(std::move(frame), delayUnits, std::move(userInfo));
}

std::shared_ptr<Animation> Animation::createWithSpriteFrames(const std::vector<std::shared_ptr<SpriteFrame>>& frames,
                                                             float delayPerUnit, int loops)
{
    auto animation = std::make_shared<Animation>();
    for (const auto& frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

std::shared_ptr<Animation> Animation::create(const std::vector<std::shared_ptr<AnimationFrame>>& frames,
                                             float delayPerUnit, int loops)
{
    auto animation = std::make_shared<Animation>();
    for (const auto& frame : frames) {
        animation->addFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(std::shared_ptr<SpriteFrame> frame)
{
    addFrame(AnimationFrame::create(std::move(frame), 1));
}

void Animation::addFrame(std::shared_ptr<AnimationFrame> frame)
{
    if (frame && frame->getSpriteFrame()) {
        totalUnits_ += frame->getDelayUnits();
        frames_.push_back(std::move(frame));
    }
}

// ---- Animate

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation)
{
    if (!animation) {
        throw std::invalid_argument("Animate: the animation is null");
    }
    const int loops = animation->getLoops() == 0 ? 1 : animation->getLoops();
    // Three units of 0.2 s played twice last 1.2 s; a negative loop time is taken as 0.
    const float oneLoop = std::max(0.0f, animation->getDuration());
    const float duration = loops < 0 ? kForever : oneLoop * static_cast<float>(loops);
    return std::shared_ptr<Animate>(new Animate(std::move(animation), duration, loops));
}

Animate::Animate(std::shared_ptr<Animation> animation, float duration, int loops)
    : Action(duration), animation_(std::move(animation)), loops_(loops)
{
    const double total = static_cast<double>(animation_->getTotalDelayUnits());
    double units = 0;
    for (const auto& frame : animation_->getFrames()) {
        // Units 1, 2, 1 give starts 0, 0.25, 0.75. A total of 0 gives every frame the start 0,
        // which makes showAt pick the last one. Frames added to the animation later have no start
        // here and are not shown by this action.
        starts_.push_back(total > 0 ? units / total : 0.0);
        units += static_cast<double>(frame->getDelayUnits());
    }
}

void Animate::startWithTarget(Node& target)
{
    Action::startWithTarget(target);
    onSprite_ = dynamic_cast<Sprite*>(&target) != nullptr;
    // No index equals -1, so a restarted action sets its first frame again even if it ended on
    // that one.
    shown_ = -1;
    time_ = 0;
}

void Animate::update(Node& target, float t)
{
    if (starts_.empty()) {
        return;
    }
    // At t = 1 the loop count is whole and its fraction 0, which would jump back to the first
    // frame.
    if (t >= 1) {
        show(target, static_cast<int>(starts_.size()) - 1);
        return;
    }
    // Two loops at t = 0.625 give 1.25, so 0.25 of the second loop.
    const double loopTime = static_cast<double>(t) * loops_;
    showAt(target, loopTime - std::floor(loopTime));
}

void Animate::advance(Node& target, double dt)
{
    if (starts_.empty()) {
        return;
    }
    time_ += dt;
    const double oneLoop = static_cast<double>(animation_->getDuration());
    // With a loop of 0.8 s and time_ at 2.0, fmod leaves 0.4, which is fraction 0.5.
    showAt(target, oneLoop > 0 ? std::fmod(time_, oneLoop) / oneLoop : 0.0);
}

void Animate::showAt(Node& target, double fraction)
{
    // The last frame whose start has come.
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), fraction);
    // Fraction 0.5 with starts 0, 0.25, 0.75 makes next point to index 2, so frame 1 shows; of
    // frames with equal starts the last wins.
    const auto index = std::max<std::ptrdiff_t>(0, (next - starts_.begin()) - 1);
    show(target, static_cast<int>(index));
}

void Animate::show(Node& target, int index)
{
    // A frame that stays up across steps is set and announced once. A long step can pass over
    // frames, which are then neither shown nor announced.
    if (index == shown_) {
        return;
    }
    shown_ = index;
    if (!onSprite_) {
        return;
    }
    const AnimationFrame& frame = *animation_->getFrames()[static_cast<std::size_t>(index)];
    static_cast<Sprite&>(target).setSpriteFrame(frame.getSpriteFrame());
    if (!frame.getUserInfo()) {
        return;
    }
    const Node* root = &target;
    while (root->getParent()) {
        root = root->getParent();
    }
    const auto* scene = dynamic_cast<const Scene*>(root);
    if (const auto manager = scene ? scene->getActionManager() : nullptr) {
        EventDispatcher* dispatcher = manager->getEventDispatcher();
        if (dispatcher && dispatcher->listenerCount(kAnimationFrameDisplayedEvent) > 0) {
            dispatcher->dispatchCustomEvent(kAnimationFrameDisplayedEvent, {rt::Value(frame.getUserInfo())});
        }
    }
}

void AnimationCache::addAnimation(std::shared_ptr<Animation> animation, std::string name)
{
    if (animation)
        animations_.insert_or_assign(std::move(name), std::move(animation));
}

std::shared_ptr<Animation> AnimationCache::getAnimation(std::string_view name) const
{
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(std::string_view name)
{
    // Finding first lets the string_view key be used without building a string. An Animate that
    // plays the animation holds its own reference and goes on.
    if (auto it = animations_.find(name); it != animations_.end())
        animations_.erase(it);
}

}  // namespace engine
