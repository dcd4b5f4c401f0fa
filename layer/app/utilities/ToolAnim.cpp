#include "app/utilities/ToolAnim.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer::ToolAnim {

namespace {

bool validCore(std::string_view format, int frameCount, float delayPerUnit)
{
    return !format.empty() && frameCount > 0 && delayPerUnit > 0 && std::isfinite(delayPerUnit);
}

engine::ActionPtr withCallback(const std::shared_ptr<engine::Animation>& animation, Callback callback)
{
    std::vector<engine::ActionPtr> steps{engine::Animate::create(animation)};
    if (callback) {
        steps.push_back(engine::CallFuncN::create(std::move(callback)));
    }
    return engine::Sequence::create(std::move(steps));
}

}  // namespace

std::string frameName(std::string_view prefix, int index) { return fmt::format("{}{:02d}.png", prefix, index); }

std::pair<engine::ActionPtr, std::shared_ptr<engine::Sprite>> createAni(rt::Runtime& rt, std::string_view format,
                                                                        int frameCount, float delayPerUnit,
                                                                        std::optional<int> loops, Callback callback)
{
    rt::check(validCore(format, frameCount, delayPerUnit), "ToolAnim:createAni1:invalid parameters");
    const engine::SpriteFrameCache& cache = rt.engine().director().getSpriteFrameCache();
    auto animation = engine::Animation::create();
    std::shared_ptr<engine::Sprite> sprite;
    for (int i = 1; i <= frameCount; ++i) {
        std::shared_ptr<engine::SpriteFrame> frame = cache.getSpriteFrameByName(frameName(format, i));
        if (i == 1) {
            sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
            if (!sprite) {
                sprite = engine::Sprite::create();
            }
        }
        animation->addSpriteFrame(std::move(frame));
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops.value_or(1));
    return {withCallback(animation, std::move(callback)), sprite};
}

std::pair<engine::ActionPtr, std::shared_ptr<engine::SpriteFrame>> createAniEx(rt::Runtime& rt, std::string_view format,
                                                                               int frameCount, float delayPerUnit,
                                                                               const std::vector<float>& delayUnits,
                                                                               std::optional<int> loops,
                                                                               Callback callback)
{
    rt::check(validCore(format, frameCount, delayPerUnit) && delayUnits.size() == static_cast<std::size_t>(frameCount),
              "ToolAnim:createAni2:invalid parameters");
    const engine::SpriteFrameCache& cache = rt.engine().director().getSpriteFrameCache();
    std::vector<std::shared_ptr<engine::AnimationFrame>> frames;
    std::shared_ptr<engine::SpriteFrame> first;
    for (int i = 1; i <= frameCount; ++i) {
        std::shared_ptr<engine::SpriteFrame> frame = cache.getSpriteFrameByName(frameName(format, i));
        if (i == 1) {
            first = frame;
        }
        frames.push_back(engine::AnimationFrame::create(std::move(frame), delayUnits[static_cast<std::size_t>(i - 1)],
                                                        rt::Table::make()));
    }
    auto animation = engine::Animation::create(frames, delayPerUnit, loops.value_or(1));
    return {withCallback(animation, std::move(callback)), first};
}

}  // namespace layer::ToolAnim

namespace layer {

rt::Value loadToolAnim(rt::Runtime&) { return {}; }

}  // namespace layer
