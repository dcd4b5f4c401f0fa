/*
 * Cuts bug sprites out of a three-frame image and keeps a live bug in line with its model. The
 * model works out the movement; the sprite only copies position and rotation, once at start and
 * again after each step. The walking animation is looked up under the image's name, so it has to
 * be in the cache before start is called.
 */
#include "app/mediator/TestCase/views/BugSprite.h"

#include <cmath>
#include <string>

#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/EscapedText.h"

namespace layer {

engine::Rect bugFrameRect(const engine::Texture& texture, int index)
{
    const engine::Size size = texture.getContentSize();
    // An image 300 wide gives frames of 100, and frame 2 begins at 100 x (2 - 1) = 100.
    const float width = size.width / 3;
    return {width * static_cast<float>(index - 1), 0, width, size.height};
}

std::shared_ptr<BugSprite> BugSprite::create(engine::Director& director, std::string image,
                                             std::shared_ptr<BugBase> model)
{
    auto texture = director.getTextureCache().addImage(image);
    if (!texture || !model)
        return nullptr;
    auto sprite = std::make_shared<BugSprite>();
    const engine::Rect first = bugFrameRect(*texture, 1);
    // The name is used here before it is moved into the sprite below. The director is kept as a
    // plain pointer and must outlive the sprite.
    sprite->show(std::move(texture), first, image);
    sprite->director_ = &director;
    sprite->image_ = std::move(image);
    sprite->frameSize_ = first.size;
    sprite->model_ = std::move(model);
    return sprite;
}

void BugSprite::start(engine::Vec2 destination)
{
    model_->setDestination(destination);
    updatePosition();
    if (auto animation = director_->getAnimationCache().getAnimation(image_))
        runAction(engine::RepeatForever::create(engine::Animate::create(std::move(animation))));
}

void BugSprite::step(float dt)
{
    // The model moves first; in the other order the sprite would trail one step behind.
    model_->step(dt);
    updatePosition();
}

void BugSprite::updatePosition()
{
    setPosition(model_->getPosition());
    setRotation(model_->getRotation());
}

std::string BugSprite::describe() const
{
    // With frames 100 wide, an origin at 200 gives 2, and adding 1 makes it frame 3. A width of
    // zero counts as the first frame and avoids a division by zero.
    const float frame = frameSize_.width > 0 ? getTextureRect().origin.x / frameSize_.width : 0;
    return Node::describe() + " image=" + engine::quoteForDump(image_)
        + " frame=" + std::to_string(std::lround(frame) + 1);
}

std::shared_ptr<DeadBugSprite> DeadBugSprite::create(engine::Director& director, std::string_view image)
{
    auto texture = director.getTextureCache().addImage(image);
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<DeadBugSprite>();
    const engine::Rect dead = bugFrameRect(*texture, 3);
    sprite->show(std::move(texture), dead, std::string(image));
    return sprite;
}

}  // namespace layer
