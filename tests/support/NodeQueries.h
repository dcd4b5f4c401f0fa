#pragma once
// Finding and touching nodes as a player meets them: by name, by label text,
// touches at a node's world centre, and frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"

namespace testing_support {

// The first node named `name` under `root`, depth first.
inline std::shared_ptr<engine::Node> findNode(const std::shared_ptr<engine::Node>& root, std::string_view name)
{
    for (const auto& child : root->getChildren()) {
        if (child->getName() == name)
            return child;
        if (auto deeper = findNode(child, name))
            return deeper;
    }
    return nullptr;
}

// Every label text under `root`, in tree order.
inline void labelTexts(const std::shared_ptr<engine::Node>& root, std::vector<std::string>& out)
{
    for (const auto& child : root->getChildren()) {
        if (auto label = std::dynamic_pointer_cast<engine::Label>(child))
            out.push_back(label->getString());
        labelTexts(child, out);
    }
}
inline std::vector<std::string> labelTexts(const std::shared_ptr<engine::Node>& root)
{
    std::vector<std::string> out;
    labelTexts(root, out);
    return out;
}

// The label whose text is `text` under `root`.
inline std::shared_ptr<engine::Label> labelWith(const std::shared_ptr<engine::Node>& root, std::string_view text)
{
    for (const auto& child : root->getChildren()) {
        auto label = std::dynamic_pointer_cast<engine::Label>(child);
        if (label && label->getString() == text)
            return label;
        if (auto deeper = labelWith(child, text))
            return deeper;
    }
    return nullptr;
}

// A touch that begins and ends at a world point.
inline void tapAt(engine::Director& director, engine::Vec2 world)
{
    director.injectTouch(engine::EventTouch::EventCode::Began, world);
    director.injectTouch(engine::EventTouch::EventCode::Ended, world);
}

// The world point of the centre of the node.
inline engine::Vec2 worldCentre(const engine::Node& node)
{
    const engine::Size s = node.getContentSize();
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

// A touch that begins and ends at the world centre of the node.
inline void tapNode(engine::Director& director, const std::shared_ptr<engine::Node>& node)
{
    ASSERT_NE(node, nullptr);
    tapAt(director, worldCentre(*node));
}

// Frames of 1/60 s for `seconds`.
inline void advanceFrames(engine::Director& director, float seconds)
{
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames)
        director.mainLoop(1.0f / 60.0f);
}

}  // namespace testing_support
