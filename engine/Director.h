#pragma once
// The director: visible size and design resolution, the running scene, the
// frame loop, the texture and sprite-frame caches, and input injection.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Animation.h"
#include "engine/Clock.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/Touch.h"

namespace engine {

class FileUtils;
class HttpClient;

enum class ResolutionPolicy { FixedWidth, FixedHeight };

struct DesignResolution {
    Size size{1280, 720};
    ResolutionPolicy policy = ResolutionPolicy::FixedWidth;
    // Called with the frame size when the resolution is applied; a policy it
    // returns replaces `policy`. It may set another resolution while it runs.
    std::function<std::optional<ResolutionPolicy>(Size frameSize)> callback;
};

class Director {
public:
    // Image paths resolve through `files` when given.
    Director(Size frameSize, HttpClient& http, const FileUtils* files = nullptr);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size size);
    void setDesignResolution(DesignResolution resolution);
    Size getDesignResolutionSize() const { return design_.size; }
    ResolutionPolicy getResolutionPolicy() const { return design_.policy; }
    // The design-space size of what the frame shows under the current policy.
    Size getVisibleSize() const;

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return *actions_; }
    EventDispatcher& getEventDispatcher() { return dispatcher_; }
    TextureCache& getTextureCache() { return textures_; }
    SpriteFrameCache& getSpriteFrameCache() { return frames_; }
    AnimationCache& getAnimationCache() { return animations_; }
    // The device clock, moved by every frame.
    Clock& getClock() { return clock_; }
    const Clock& getClock() const { return clock_; }

    void runWithScene(const std::shared_ptr<Scene>& scene);
    void replaceScene(const std::shared_ptr<Scene>& scene);
    void pushScene(const std::shared_ptr<Scene>& scene);
    void popScene();
    std::shared_ptr<Scene> getRunningScene() const;

    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // One frame: the clock, the scheduler, actions (by the scheduler's time scale), then HTTP
    // completions.
    void mainLoop(float dt);
    std::uint64_t getTotalFrames() const { return frameCount_; }

    // A touch at a world point, on the event dispatcher. Began starts the touch
    // of that id (anew if it was still down); Moved, Ended and Cancelled of an
    // id that is not down start it where they happen. Ended and Cancelled end it.
    void injectTouch(EventTouch::EventCode code, Vec2 worldPoint, int id = 0);
    void injectKey(KeyCode key, bool pressed);

private:
    void setScene(const std::shared_ptr<Scene>& scene);
    // Runs the design-resolution callback, if any, on the frame size.
    void applyDesignCallback();

    Size frameSize_;
    DesignResolution design_;  // its callback is held by designCallback_
    rt::CallbackSlot<std::optional<ResolutionPolicy>(Size frameSize)> designCallback_;
    bool designSet_ = false;  // until set, the design size follows the frame size
    Clock clock_;
    Scheduler scheduler_;
    EventDispatcher dispatcher_;
    // Shared so that scenes can hold it weakly.
    std::shared_ptr<ActionManager> actions_;
    TextureCache textures_;
    SpriteFrameCache frames_;
    AnimationCache animations_;
    std::vector<std::shared_ptr<Touch>> touches_;  // down now
    HttpClient& http_;
    std::vector<std::shared_ptr<Scene>> sceneStack_;
    bool displayStats_ = false;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
