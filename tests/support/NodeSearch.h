#pragma once
// Finding what a screen shows, and touching it as a player would.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"

namespace testing_support {

// The first node named `name` under `root`, depth first.
std::shared_ptr<engine::Node> findNode(const std::shared_ptr<engine::Node>& root, std::string_view name);
// Every node of type T under `root`, in tree order.
template <class T>
void collectNodes(const std::shared_ptr<engine::Node>& root, std::vector<std::shared_ptr<T>>& out)
{
    for (const auto& child : root->getChildren()) {
        if (auto node = std::dynamic_pointer_cast<T>(child))
            out.push_back(node);
        collectNodes(child, out);
    }
}
template <class T>
std::vector<std::shared_ptr<T>> collectNodes(const std::shared_ptr<engine::Node>& root)
{
    std::vector<std::shared_ptr<T>> out;
    collectNodes(root, out);
    return out;
}
// Every label text under `root`, in tree order.
std::vector<std::string> labelTexts(const std::shared_ptr<engine::Node>& root);
// The label whose text is `text` under `root`, or null.
std::shared_ptr<engine::Label> labelWith(const std::shared_ptr<engine::Node>& root, std::string_view text);
// A touch that begins and ends at a world point.
void tapAt(engine::Director& director, engine::Vec2 world);
// The world point of the node's centre.
engine::Vec2 worldCentre(const engine::Node& node);
// A touch that begins and ends at the world centre of the node.
void tapNode(engine::Director& director, const std::shared_ptr<engine::Node>& node);

}  // namespace testing_support
