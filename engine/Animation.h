#pragma once
// Sprite-frame animations and the action that plays them on a sprite.
//
// An animation is a list of frames, each shown for its delay units times the
// delay per unit, played `loops` times (a negative count plays without end;
// 0 counts as 1). Animate shows, at each moment, the frame whose time has
// come: frame i of a loop from the sum of the units before it times the delay
// per unit. At its end the last frame shows. On a node that is not a sprite it
// shows nothing.
//
// Each time a frame that carries a user-information record comes up, Animate
// dispatches the custom event kAnimationFrameDisplayedEvent, with that record
// as its one argument, on the event dispatcher of the action manager that
// runs it (only when something listens for it).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"
#include "engine/SpriteFrame.h"
#include "runtime/Value.h"

namespace engine {

inline constexpr const char* kAnimationFrameDisplayedEvent = "AnimationFrameDisplayedNotification";

class AnimationFrame {
public:
    // Null without a sprite frame.
    static std::shared_ptr<AnimationFrame> create(std::shared_ptr<SpriteFrame> frame, float delayUnits,
                                                  rt::TablePtr userInfo = nullptr);
    AnimationFrame(std::shared_ptr<SpriteFrame> frame, float delayUnits, rt::TablePtr userInfo)
        : frame_(std::move(frame)), delayUnits_(delayUnits), userInfo_(std::move(userInfo))
    {}
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    float getDelayUnits() const { return delayUnits_; }
    const rt::TablePtr& getUserInfo() const { return userInfo_; }

private:
    std::shared_ptr<SpriteFrame> frame_;
    float delayUnits_;
    rt::TablePtr userInfo_;
};

class Animation {
public:
    static constexpr int kLoopForever = -1;

    static std::shared_ptr<Animation> create() { return std::make_shared<Animation>(); }
    // One delay unit a frame; null frames are left out.
    static std::shared_ptr<Animation> createWithSpriteFrames(const std::vector<std::shared_ptr<SpriteFrame>>& frames,
                                                             float delayPerUnit = 0, int loops = 1);
    // Null frames are left out.
    static std::shared_ptr<Animation> create(const std::vector<std::shared_ptr<AnimationFrame>>& frames,
                                             float delayPerUnit, int loops = 1);

    // One delay unit; a null frame is ignored.
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    void addFrame(std::shared_ptr<AnimationFrame> frame);
    const std::vector<std::shared_ptr<AnimationFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(int loops) { loops_ = loops; }
    int getLoops() const { return loops_; }
    float getTotalDelayUnits() const { return totalUnits_; }
    // One loop, seconds.
    float getDuration() const { return totalUnits_ * delayPerUnit_; }

private:
    std::vector<std::shared_ptr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    float totalUnits_ = 0;
    int loops_ = 1;
};

// Animations by name.
class AnimationCache {
public:
    AnimationCache() = default;
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    // Replaces an animation of the same name; a null animation is ignored.
    void addAnimation(std::shared_ptr<Animation> animation, std::string name);
    // Null when there is none of that name.
    std::shared_ptr<Animation> getAnimation(std::string_view name) const;
    void removeAnimation(std::string_view name);

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<Animation>, StringHash, std::equal_to<>> animations_;
};

class Animate : public Action {
public:
    // The loop count is read here; a null animation fails with std::invalid_argument.
    static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
    const std::shared_ptr<Animation>& getAnimation() const { return animation_; }
    // The index of the frame shown last, or -1.
    int getCurrentFrameIndex() const { return shown_; }

    void startWithTarget(Node& target) override;
    void update(Node& target, float t) override;

private:
    Animate(std::shared_ptr<Animation> animation, float duration, int loops);
    void advance(Node& target, double dt) override;
    // Shows the frame of a moment of one loop, as a fraction of the loop.
    void showAt(Node& target, double fraction);
    void show(Node& target, int index);

    std::shared_ptr<Animation> animation_;
    std::vector<double> starts_;  // start of each frame, fraction of a loop
    int loops_;
    int shown_ = -1;
    double time_ = 0;
    bool onSprite_ = false;
};

}  // namespace engine
