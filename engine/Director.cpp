/*
 * Keeps a stack of scenes whose top is the running one, and drives the engine frame by frame.
 * Scene changes put the new stack in place first and call the enter and exit hooks afterwards, so
 * a hook that asks for the running scene sees the new state. Injected touches and keys become
 * events that are dispatched before the call returns, not queued for the next frame. The visible
 * size is computed on demand from the frame size, the design size and the policy.
 */
#include "engine/Director.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/HttpClient.h"

namespace engine {

Director::Director(Size frameSize, HttpClient& http, const FileUtils* files)
    : frameSize_(frameSize), actions_(std::make_shared<ActionManager>(&dispatcher_)), textures_(files), http_(http)
{
    design_.size = frameSize;
}

void Director::setFrameSize(Size size)
{
    frameSize_ = size;
    if (!designSet_) {
        design_.size = size;
    }
    applyDesignCallback();
}

void Director::setDesignResolution(DesignResolution resolution)
{
    // The callback is taken out before the move, so design_ never holds one and only the slot
    // keeps it.
    designCallback_ = std::exchange(resolution.callback, nullptr);
    design_ = std::move(resolution);
    designSet_ = true;
    applyDesignCallback();
}

void Director::applyDesignCallback()
{
    if (designCallback_) {
        if (auto policy = designCallback_(frameSize_)) {
            design_.policy = *policy;
        }
    }
}

Size Director::getVisibleSize() const
{
    const Size design = design_.size;
    // A frame without area would make the divisions below meaningless, so the design size is given
    // unscaled.
    if (frameSize_.width <= 0 || frameSize_.height <= 0) {
        return design;
    }
    switch (design_.policy) {
    case ResolutionPolicy::FixedWidth:
        // One design side is kept and the other follows the frame's aspect. With a 1000x500 frame
        // and a 1280x720 design, this gives 1280 x 500*1280/1000 = 1280x640; FixedHeight gives
        // 1440x720.
        return {design.width, frameSize_.height * design.width / frameSize_.width};
    case ResolutionPolicy::FixedHeight:
        return {frameSize_.width * design.height / frameSize_.height, design.height};
    }
    return design;
}

void Director::setScene(const std::shared_ptr<Scene>& scene)
{
    if (!scene) {
        throw std::invalid_argument("Director: scene is null");
    }
    // An own reference, because the parameter may refer to a pointer that the hooks below change
    // or release.
    std::shared_ptr<Scene> keep = scene;
    keep->setActionManager(actions_);
    if (sceneStack_.empty()) {
        sceneStack_.push_back(keep);
    } else {
        std::shared_ptr<Scene> old = sceneStack_.back();
        // Setting the scene already on top does not restart it: no exit, cleanup or enter.
        if (old == keep) {
            return;
        }
        sceneStack_.back() = keep;
        if (old->isRunning()) {
            old->onExit();
        }
        old->cleanup();
    }
    // A hook of the old scene may already have entered this one, so the state is checked again.
    if (!keep->isRunning()) {
        keep->onEnter();
    }
}

void Director::runWithScene(const std::shared_ptr<Scene>& scene) { setScene(scene); }

void Director::replaceScene(const std::shared_ptr<Scene>& scene) { setScene(scene); }

void Director::pushScene(const std::shared_ptr<Scene>& scene)
{
    if (!scene) {
        throw std::invalid_argument("Director: scene is null");
    }
    std::shared_ptr<Scene> keep = scene;
    keep->setActionManager(actions_);
    if (!sceneStack_.empty()) {
        std::shared_ptr<Scene> covered = sceneStack_.back();
        if (covered->isRunning()) {
            // The covered scene only exits and gets no cleanup here; it stays on the stack and
            // popScene enters it again.
            covered->onExit();
        }
    }
    sceneStack_.push_back(keep);
    if (!keep->isRunning()) {
        keep->onEnter();
    }
}

void Director::popScene()
{
    if (sceneStack_.empty()) {
        return;
    }
    // Moved off the stack but held until the end of the call, so the scene outlives its own
    // onExit.
    std::shared_ptr<Scene> old = std::move(sceneStack_.back());
    sceneStack_.pop_back();
    if (old->isRunning()) {
        old->onExit();
    }
    if (!sceneStack_.empty()) {
        std::shared_ptr<Scene> revealed = sceneStack_.back();
        if (!revealed->isRunning()) {
            revealed->onEnter();
        }
    }
}

std::shared_ptr<Scene> Director::getRunningScene() const { return sceneStack_.empty() ? nullptr : sceneStack_.back(); }

void Director::mainLoop(float dt)
{
    ++frameCount_;
    clock_.advance(dt);
    scheduler_.update(dt);
    actions_->update(dt * scheduler_.getTimeScale());
    http_.poll();
}

void Director::injectTouch(EventTouch::EventCode code, Vec2 worldPoint, int id)
{
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const auto& t) { return t->getId() == id; });
    if (it == touches_.end()) {
        touches_.push_back(std::make_shared<Touch>(id, worldPoint));
        it = std::prev(touches_.end());
    } else if (code == EventTouch::EventCode::Began) {
        (*it)->begin(id, worldPoint);
    } else {
        (*it)->moveTo(worldPoint);
    }
    // Held here: a handler may inject the end of this touch.
    const std::shared_ptr<Touch> touch = *it;
    // Removed before the dispatch, so a handler that begins the same id again gets a new touch.
    if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
        touches_.erase(it);
    }
    // The event carries a plain pointer, valid during the dispatch because `touch` holds a
    // reference.
    Touch* const list[1] = {touch.get()};
    EventTouch event(code, list);
    dispatcher_.dispatchEvent(event);
}

void Director::injectKey(KeyCode key, bool pressed)
{
    EventKeyboard event(key, pressed);
    dispatcher_.dispatchEvent(event);
}

}  // namespace engine
