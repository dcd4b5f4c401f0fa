#pragma once
// Engine nodes inside dynamic values: event arguments that carry a scene or a
// view hold the node through a NodeRef.

#include <memory>

#include "engine/Node.h"
#include "runtime/Value.h"

namespace layer {

struct NodeRef : rt::Object {
    explicit NodeRef(std::shared_ptr<engine::Node> n) : node(std::move(n)) {}
    std::shared_ptr<engine::Node> node;
};

// The node as a value; nil for a null node.
inline rt::Value nodeValue(std::shared_ptr<engine::Node> node)
{
    if (!node)
        return {};
    return std::make_shared<NodeRef>(std::move(node));
}

// The node a value carries, as T; null when the value carries no node or a
// node of another type.
template <class T = engine::Node>
std::shared_ptr<T> nodeFrom(const rt::Value& value)
{
    const auto* ref = dynamic_cast<const NodeRef*>(value.object());
    return ref ? std::dynamic_pointer_cast<T>(ref->node) : nullptr;
}

}  // namespace layer
