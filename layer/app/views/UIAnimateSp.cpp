/*
 * Cuts cells out of a grid image as sprite frames and returns a sprite that plays them in list
 * order; bad counts, a missing image and an empty list are dealt with before any frame is made.
 */
#include "app/views/UIAnimateSp.h"

#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer::UIAnimateSp {

std::shared_ptr<engine::Sprite> genAnimateSprite(rt::Runtime& rt, const std::string& filePath,
                                                 const std::vector<Cell>& rowAndColumnIndexTable, int row, int column,
                                                 std::optional<float> delay, std::optional<int> loop,
                                                 std::function<void()> callback)
{
    rt::check(row > 0 && column > 0, "assertion failed!");
    engine::TextureCache& cache = rt.engine().director().getTextureCache();
    std::shared_ptr<engine::Texture> texture = cache.getTextureForKey(filePath);
    if (!texture) {
        texture = cache.addImage(filePath);
    }
    if (!texture) {
        return nullptr;
    }
    // Must come before frames.front() below, which needs at least one frame.
    if (rowAndColumnIndexTable.empty()) {
        return engine::Sprite::create();
    }
    const engine::Size size = texture->getContentSize();
    // A 400 x 200 image with row = 2 and column = 4 has cells of 100 x 100, and the pair (3, 1)
    // starts at (300, 100).
    const float w = size.width / static_cast<float>(column);
    const float h = size.height / static_cast<float>(row);
    std::vector<std::shared_ptr<engine::SpriteFrame>> frames;
    frames.reserve(rowAndColumnIndexTable.size());
    for (const auto& [c, r] : rowAndColumnIndexTable) {
        frames.push_back(engine::SpriteFrame::create(
            texture, engine::Rect(static_cast<float>(c) * w, static_cast<float>(r) * h, w, h)));
    }
    auto animation = engine::Animation::createWithSpriteFrames(frames, delay.value_or(0.2f), loop.value_or(-1));
    auto sprite = engine::Sprite::createWithSpriteFrame(frames.front());
    // The sequence reaches the callback after the animation has ended, so with the default loop of
    // -1 it is not called; pass a finite count to get it.
    sprite->runAction(engine::Sequence::create(
        {engine::Animate::create(animation), engine::CallFunc::create([callback = std::move(callback)] {
             if (callback) {
                 callback();
             }
         })}));
    return sprite;
}

}  // namespace layer::UIAnimateSp

namespace layer {

rt::Value loadUIAnimateSp(rt::Runtime&) { return {}; }

}  // namespace layer
