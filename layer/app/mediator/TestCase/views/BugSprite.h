#pragma once
// The bug game's sprites. A bug image holds three frames of equal width side
// by side: frames 1 and 2 walk, frame 3 is the dead bug.

#include <memory>
#include <string>
#include <string_view>

#include "app/models/BugBase.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace layer {

// Frame `index` (1 to 3) of a bug image, in texture pixels.
engine::Rect bugFrameRect(const engine::Texture& texture, int index);

// A live bug: frame 1 of its image, moved by its model.
class BugSprite : public engine::Sprite {
public:
    // Null when the image does not load.
    static std::shared_ptr<BugSprite> create(engine::Director& director, std::string image,
                                             std::shared_ptr<BugBase> model);
    const char* typeName() const override { return "BugSprite"; }

    const std::shared_ptr<BugBase>& getModel() const { return model_; }
    // The image's name, under which its walking animation is cached.
    const std::string& getAnimationKey() const { return image_; }
    engine::Size getFrameSize() const { return frameSize_; }

    // Sets the model's destination, takes its position and rotation and plays
    // the cached walking animation of the image for ever (none cached: none).
    void start(engine::Vec2 destination);
    // Steps the model and takes its new position and rotation.
    void step(float dt);
    void updatePosition();

    // The image by its name, and the frame shown (1 to 3).
    std::string describe() const override;

private:
    engine::Director* director_ = nullptr;
    std::string image_;
    engine::Size frameSize_;
    std::shared_ptr<BugBase> model_;
};

// A dead bug: frame 3 of its image.
class DeadBugSprite : public engine::Sprite {
public:
    // Null when the image does not load.
    static std::shared_ptr<DeadBugSprite> create(engine::Director& director, std::string_view image);
    const char* typeName() const override { return "DeadBugSprite"; }
};

}  // namespace layer
