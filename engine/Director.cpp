#include "engine/Director.h"

#include <stdexcept>

#include "engine/HttpClient.h"

namespace engine {

Director::Director(Size frameSize, HttpClient& http) : frameSize_(frameSize), http_(http) { design_.size = frameSize; }

void Director::setFrameSize(Size size)
{
    frameSize_ = size;
    if (!designSet_) {
        design_.size = size;
    }
    if (design_.callback) {
        if (auto policy = design_.callback(frameSize_)) {
            design_.policy = *policy;
        }
    }
}

void Director::setDesignResolution(DesignResolution resolution)
{
    design_ = std::move(resolution);
    designSet_ = true;
    if (design_.callback) {
        if (auto policy = design_.callback(frameSize_)) {
            design_.policy = *policy;
        }
    }
}

Size Director::getVisibleSize() const
{
    const Size design = design_.size;
    if (frameSize_.width <= 0 || frameSize_.height <= 0) {
        return design;
    }
    switch (design_.policy) {
    case ResolutionPolicy::FixedWidth:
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
    std::shared_ptr<Scene> keep = scene;
    if (sceneStack_.empty()) {
        sceneStack_.push_back(keep);
    } else {
        std::shared_ptr<Scene> old = sceneStack_.back();
        if (old == keep) {
            return;
        }
        sceneStack_.back() = keep;
        if (old->isRunning()) {
            old->onExit();
        }
    }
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
    if (!sceneStack_.empty()) {
        std::shared_ptr<Scene> covered = sceneStack_.back();
        if (covered->isRunning()) {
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

std::shared_ptr<Scene> Director::getRunningScene() const
{
    return sceneStack_.empty() ? nullptr : sceneStack_.back();
}

void Director::mainLoop(float dt)
{
    ++frames_;
    scheduler_.update(dt);
    http_.poll();
}

}  // namespace engine
