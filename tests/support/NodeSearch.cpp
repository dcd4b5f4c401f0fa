/*
 * Searches an engine scene tree for tests and sends touches to what it finds. The searches begin
 * with the root's children, so the root itself is not matched. tapNode turns a node's centre into
 * a world point, which tapAt injects as a Began and an Ended touch.
 */
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

namespace testing_support {

std::shared_ptr<engine::Node> findNode(const std::shared_ptr<engine::Node>& root, std::string_view name)
{
    for (const auto& child : root->getChildren()) {
        if (child->getName() == name)
            return child;
        // The child's whole subtree is searched before its next sibling, which gives the
        // depth-first order.
        if (auto deeper = findNode(child, name))
            return deeper;
    }
    return nullptr;
}

std::vector<std::string> labelTexts(const std::shared_ptr<engine::Node>& root)
{
    std::vector<std::string> out;
    for (const auto& label : collectNodes<engine::Label>(root))
        out.push_back(label->getString());
    return out;
}

std::shared_ptr<engine::Label> labelWith(const std::shared_ptr<engine::Node>& root, std::string_view text)
{
    for (const auto& label : collectNodes<engine::Label>(root))
        if (label->getString() == text)
            return label;
    return nullptr;
}

void tapAt(engine::Director& director, engine::Vec2 world)
{
    director.injectTouch(engine::EventTouch::EventCode::Began, world);
    director.injectTouch(engine::EventTouch::EventCode::Ended, world);
}

engine::Vec2 worldCentre(const engine::Node& node)
{
    const engine::Size s = node.getContentSize();
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

void tapNode(engine::Director& director, const std::shared_ptr<engine::Node>& node)
{
    // On null this returns from the helper only; the calling test runs on.
    ASSERT_NE(node, nullptr);
    tapAt(director, worldCentre(*node));
}

}  // namespace testing_support
