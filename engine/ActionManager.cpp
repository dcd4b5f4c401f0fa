/*
 * Advances the actions of registered nodes and holds the Node methods that start, step, find and
 * stop them. runAction lists an action on its node and, if the node is running, registers the node
 * with the manager of the scene at the root of its tree; update then calls stepActions on it each
 * frame. Two flags on the node tie this together: actionsRegistered_ guards against a second
 * registration, and steppingActions_ makes the stop methods leave stopped actions in the list
 * until the step has ended.
 */
#include "engine/ActionManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

void ActionManager::update(float dt)
{
    // Nodes registered by the actions below wait for the next update.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The lock keeps the node alive through its step, even if one of its actions removes it
        // from the tree.
        const std::shared_ptr<Node> node = nodes_[i].lock();
        if (!node) {
            continue;
        }
        if (!node->isRunning() || node->actions_.empty()) {
            // With the flag cleared, a later runAction on the running node registers it again;
            // left set, that call would skip the registration.
            node->actionsRegistered_ = false;
            // Emptied, not erased, so the indexes below count stay valid; an empty weak_ptr counts
            // as expired and goes in the sweep after the loop.
            nodes_[i].reset();
            continue;
        }
        node->stepActions(dt);
    }
    std::erase_if(nodes_, [](const std::weak_ptr<Node>& n) { return n.expired(); });
}

// ---- Node's actions

void Node::registerActions()
{
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    const auto* scene = dynamic_cast<const Scene*>(root);
    if (!scene) {
        return;
    }
    if (const std::shared_ptr<ActionManager> manager = scene->getActionManager()) {
        if (std::shared_ptr<Node> self = weak_from_this().lock()) {
            manager->add(self);
            actionsRegistered_ = true;
        }
    }
}

void Node::runAction(const std::shared_ptr<Action>& action)
{
    if (!action) {
        throw std::invalid_argument("runAction: the action is null");
    }
    if (action->isRunning()) {
        throw std::logic_error("runAction: the action is already running");
    }
    actions_.push_back(action);
    action->startWithTarget(*this);
    if (running_ && !actionsRegistered_) {
        registerActions();
    }
}

void Node::stepActions(float dt)
{
    steppingActions_ = true;
    // Actions started during the step wait for the next frame.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: the step may stop or start actions of this node.
        const std::shared_ptr<Action> action = actions_[i];
        // An earlier action of this step may have stopped this one, whose entry stays until the
        // sweep.
        if (!action->isRunning()) {
            continue;
        }
        action->step(*this, dt);
        if (action->isRunning() && action->isDone()) {
            action->stop();
        }
    }
    steppingActions_ = false;
    std::erase_if(actions_, [](const std::shared_ptr<Action>& a) { return !a->isRunning(); });
}

void Node::stopAllActions()
{
    // stop() calls nothing back; a step in progress erases the stopped ones itself.
    for (const std::shared_ptr<Action>& action : actions_) {
        action->stop();
    }
    if (!steppingActions_) {
        actions_.clear();
    }
}

void Node::stopAction(const std::shared_ptr<Action>& action)
{
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) {
        return;
    }
    const std::shared_ptr<Action> keep = *it;
    keep->stop();
    if (!steppingActions_) {
        actions_.erase(std::find(actions_.begin(), actions_.end(), keep));
    }
}

void Node::stopActionByTag(int tag)
{
    // Without this guard, the first running action whose tag is kInvalidTag would be stopped.
    if (tag == Action::kInvalidTag) {
        return;
    }
    for (const std::shared_ptr<Action>& action : actions_) {
        if (action->isRunning() && action->getTag() == tag) {
            // The copy outlives the list element that stopAction may erase; the return is needed
            // because that erase invalidates the loop.
            stopAction(std::shared_ptr<Action>(action));
            return;
        }
    }
}

std::shared_ptr<Action> Node::getActionByTag(int tag) const
{
    for (const std::shared_ptr<Action>& action : actions_) {
        if (action->isRunning() && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t Node::getNumberOfRunningActions() const
{
    // During a step the list can still hold stopped actions, so its size would count too many.
    return static_cast<std::size_t>(std::count_if(actions_.begin(), actions_.end(),
                                                  [](const std::shared_ptr<Action>& a) { return a->isRunning(); }));
}

void Node::cleanup()
{
    stopAllActions();
    // Declared out here so that the node also lives through the child loop when its callback
    // removed it.
    std::shared_ptr<Node> self;
    if (onCleanupCallback_) {
        // The callback may remove the node, and may replace itself.
        self = hold();
        const auto callback = onCleanupCallback_;
        callback();
    }
    // A callback may change the children.
    const std::vector<std::shared_ptr<Node>> children = children_;
    for (const std::shared_ptr<Node>& child : children) {
        child->cleanup();
    }
}

void Node::removeFromParentAndCleanup()
{
    const std::shared_ptr<Node> self = hold();
    cleanup();
    removeFromParent();
}

}  // namespace engine
