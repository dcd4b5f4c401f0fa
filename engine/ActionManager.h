#pragma once
// Runs the actions of the running nodes once a frame (Director::mainLoop,
// after the scheduler). Nodes register themselves while they have actions and
// run; the manager holds them weakly and forgets a node once it is gone, has
// stopped running or has no actions left. Nodes registered during an update
// are first advanced by the next one.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class EventDispatcher;
class Node;

class ActionManager {
public:
    explicit ActionManager(EventDispatcher* dispatcher = nullptr) : dispatcher_(dispatcher) {}
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Advances the actions of every registered node by dt.
    void update(float dt);
    // Registered nodes (gone ones included until the next update).
    std::size_t nodeCount() const { return nodes_.size(); }
    // The dispatcher that actions broadcast on (frame notifications); may be null.
    EventDispatcher* getEventDispatcher() const { return dispatcher_; }

private:
    friend class Node;
    void add(const std::shared_ptr<Node>& node) { nodes_.push_back(node); }

    EventDispatcher* dispatcher_;
    std::vector<std::weak_ptr<Node>> nodes_;
};

}  // namespace engine
