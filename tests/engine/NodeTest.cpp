/*
 * Checks how a node tree keeps its children ordered, owned and notified. Probe nodes write their
 * enter and exit calls into a log shared by the test, so the order of propagation can be compared
 * as a list of strings. Several tests then change the tree from inside its own callbacks, where a
 * node may lose its last owner while one of its members is still running. The rest cover lookup,
 * refused adoptions and the text form of a tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace {

using engine::Node;

std::vector<std::string> names(const Node& parent)
{
    std::vector<std::string> out;
    for (const auto& child : parent.getChildren()) {
        out.push_back(child->getName());
    }
    return out;
}

// Logs enter and exit, and runs an optional hook on exit.
class Probe : public Node {
public:
    // The log is held by reference, so the vector has to outlive the probe; the tests declare it
    // before their nodes.
    Probe(std::string name, std::vector<std::string>& log) : log_(log) { setName(std::move(name)); }
    void onEnter() override
    {
        // The base call comes first and enters the children, so a parent is logged after its
        // descendants. onExit logs before its base call, which gives the reverse: parent first.
        Node::onEnter();
        log_.push_back("enter " + getName());
    }
    void onExit() override
    {
        log_.push_back("exit " + getName());
        // Runs before Node::onExit(), so the hook sees a node whose exit is still under way and
        // may remove it from its parent at that point.
        if (onExitHook) {
            onExitHook();
        }
        Node::onExit();
    }
    std::function<void()> onExitHook;

private:
    std::vector<std::string>& log_;
};

TEST(Node, ChildrenSortByZThenArrival)
{
    auto parent = Node::create();
    const std::vector<std::pair<std::string, int>> adds{{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
    for (const auto& [name, z] : adds) {
        // Equal z keeps arrival order: d has -1, b and e have 0 in the order added, then a and c
        // have 1.
        parent->addChild(Node::create(), z, name);
    }
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));

    // A reordered child goes after the children already at its new z.
    parent->getChildByName("d")->setLocalZOrder(1);
    // Moving d to z 1 puts it behind a and c, giving b e a c d. Moving c to 0 then puts it behind
    // b and e, giving b e c a d.
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    EXPECT_EQ(parent->getChildByName("c")->getLocalZOrder(), 0);
}

TEST(Node, AddChildSetsParentTagAndNameAndRefusesAdoptedChild)
{
    auto parent = Node::create();
    auto other = Node::create();
    auto tagged = Node::create();
    parent->addChild(tagged, 2, 7);
    EXPECT_EQ(tagged->getParent(), parent.get());
    EXPECT_EQ(tagged->getTag(), 7);
    EXPECT_EQ(tagged->getLocalZOrder(), 2);

    EXPECT_THROW(other->addChild(tagged), std::logic_error);
    EXPECT_THROW(other->addChild(tagged, 0, "renamed"), std::logic_error);
    // The refused call must leave the child untouched: the name passed with it is not applied
    // before the throw.
    EXPECT_EQ(tagged->getName(), "");
    EXPECT_THROW(parent->addChild(parent), std::logic_error);
    EXPECT_THROW(parent->addChild(nullptr), std::invalid_argument);
    EXPECT_EQ(parent->getChildren().size(), 1u);
}

TEST(Node, LookupGivesFirstMatchInDrawingOrder)
{
    auto parent = Node::create();
    auto late = Node::create();
    auto early = Node::create();
    parent->addChild(late, 5, 1);
    parent->addChild(early, -5, 1);
    late->setName("same");
    early->setName("same");
    // early was added second but has z -5 against 5, so it comes first in drawing order and wins
    // both lookups.
    EXPECT_EQ(parent->getChildByTag(1), early);
    EXPECT_EQ(parent->getChildByName("same"), early);
    EXPECT_EQ(parent->getChildByTag(2), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);

    // Removes one match, not every child with tag 1; late is still found afterwards.
    parent->removeChildByTag(1);
    EXPECT_EQ(parent->getChildByTag(1), late);
    parent->removeChildByName("same");
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_EQ(early->getParent(), nullptr);
}

TEST(Node, EnterAndExitPropagate)
{
    std::vector<std::string> log;
    auto root = std::make_shared<Probe>("root", log);
    auto branch = std::make_shared<Probe>("branch", log);
    auto leaf = std::make_shared<Probe>("leaf", log);
    branch->addChild(leaf);
    root->addChild(branch);
    EXPECT_TRUE(log.empty());

    // Called by hand on the root, since nothing else starts the tree. Adding children to a node
    // that is not running logs nothing.
    root->onEnter();
    EXPECT_EQ(log, (std::vector<std::string>{"enter leaf", "enter branch", "enter root"}));
    EXPECT_TRUE(leaf->isRunning());

    log.clear();
    auto late = std::make_shared<Probe>("late", log);
    // The parent is already running, so addChild itself enters the new child, and the nodes above
    // are not entered again.
    leaf->addChild(late);
    EXPECT_EQ(log, (std::vector<std::string>{"enter late"}));
    EXPECT_TRUE(late->isRunning());

    log.clear();
    root->removeChild(branch);
    EXPECT_EQ(log, (std::vector<std::string>{"exit branch", "exit leaf", "exit late"}));
    EXPECT_FALSE(branch->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(branch->getParent(), nullptr);
    // Removal detaches the branch as a whole: it loses its own parent, but the links inside it
    // stay.
    EXPECT_EQ(leaf->getParent(), branch.get());
}

TEST(Node, RemovalFromInsideOnExitIsSafe)
{
    std::vector<std::string> log;
    auto root = Node::create();
    auto self = std::make_shared<Probe>("self", log);
    auto sibling = std::make_shared<Probe>("sibling", log);
    auto third = std::make_shared<Probe>("third", log);
    root->addChild(self, 0);
    root->addChild(sibling, 1);
    root->addChild(third, 2);
    root->onEnter();
    std::weak_ptr<Probe> selfWeak = self;
    std::weak_ptr<Probe> siblingWeak = sibling;
    // The hook is stored in the probe, so it captures a raw pointer; a shared_ptr to the probe
    // would form a cycle and selfWeak could not expire.
    self->onExitHook = [raw = self.get()] { raw->removeFromParent(); };
    sibling->onExitHook = [raw = sibling.get(), r = root.get()] {
        raw->removeFromParent();
        r->removeChildByName("third");
    };
    // From here root's child list is the sole owner of both probes. third keeps its handle so that
    // its parent can be checked at the end.
    self.reset();
    sibling.reset();

    // Passes the slot's own reference: the removal must not read it afterwards.
    root->removeChild(root->getChildren().front());
    EXPECT_TRUE(selfWeak.expired());

    log.clear();
    root->removeAllChildren();
    // sibling's hook removes both itself and third while removeAllChildren is still at work. One
    // entry for each shows that neither is exited twice nor skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"exit sibling", "exit third"}));
    EXPECT_TRUE(siblingWeak.expired());
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_EQ(third->getParent(), nullptr);
}

TEST(Node, CallbackMayDropTheNodeWhoseMemberRunsIt)
{
    // Each road hangs `close`, which takes the panel from the only node that
    // holds it, on the panel or its child, and gives the call that runs it.
    using Close = std::function<void()>;
    const struct {
        const char* name;
        std::function<Close(Node& panel, Node& child, const Close& close)> arrange;
    } roads[] = {
        {"exit of a child leaving by removeFromParent",
         [](Node&, Node& child, const Close& close) {
             child.setOnExitCallback(close);
             // The parameter is a reference, so capturing it by reference binds to the node itself
             // and stays valid after arrange returns, for as long as the node lives.
             return [&child] { child.removeFromParent(); };
         }},
        {"exit of a child leaving by removeAllChildren",
         [](Node& panel, Node& child, const Close& close) {
             child.setOnExitCallback(close);
             return [&panel] { panel.removeAllChildren(); };
         }},
        {"cleanup of the panel itself",
         [](Node& panel, Node&, const Close& close) {
             panel.setOnCleanupCallback(close);
             return [&panel] { panel.cleanup(); };
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        auto root = Node::create();
        root->onEnter();
        auto panel = Node::create();
        auto child = Node::create();
        panel->addChild(child);
        root->addChild(panel, 0, "panel");
        // run and close refer to the nodes without owning them, so the references dropped below
        // leave root holding the panel and the panel holding the child. When close fires, the
        // panel can lose its last outside owner in the middle of its own member call.
        const Close run = road.arrange(*panel, *child, [&root] { root->removeChildByName("panel"); });
        // No pointer, not even a weak one, keeps the panel's memory.
        panel.reset();
        child.reset();
        run();
        EXPECT_TRUE(root->getChildren().empty());
    }
}

TEST(Node, NodeThatNoSharedPtrOwnsRunsItsCallbacks)
{
    // Lives on the stack with no shared_ptr control block, where an unguarded shared_from_this()
    // would throw std::bad_weak_ptr. The calls below must therefore work without being able to
    // extend the node's lifetime.
    Node plain;
    int cleanups = 0;
    plain.setOnCleanupCallback([&cleanups] { ++cleanups; });
    plain.onEnter();
    auto child = Node::create();
    plain.addChild(child);
    EXPECT_NO_THROW(plain.removeChild(child));
    plain.addChild(child);
    EXPECT_NO_THROW(plain.removeAllChildren());
    EXPECT_NO_THROW(plain.removeFromParentAndCleanup());
    // The cleanup callback has run once in all, even though plain has no parent to be removed
    // from.
    EXPECT_EQ(cleanups, 1);
    EXPECT_FALSE(child->isRunning());
}

TEST(Node, RemoveChildOfAnotherParentDoesNothing)
{
    auto a = Node::create();
    auto b = Node::create();
    auto child = Node::create();
    a->addChild(child);
    // b does not hold the child, so the call must not clear the link to a.
    b->removeChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_NO_THROW(child->removeFromParent());
}

TEST(Node, DescribeAndDump)
{
    auto root = engine::Scene::create();
    root->setName("root");
    auto panel = Node::create();
    panel->setPosition(10.5f, 20);
    panel->setContentSize({100, 50});
    auto icon = Node::create();
    icon->setVisible(false);
    auto back = Node::create();
    root->addChild(panel, 1, 3);
    panel->addChild(icon, 0, "icon");
    root->addChild(back, -1, "back");

    // An empty name is printed as empty quotes, and 20 appears without decimals.
    EXPECT_EQ(panel->describe(), "Node name=\"\" tag=3 z=1 pos=(10.5,20) size=(100,50)");
    // Two spaces of indent per level, children in z order: back at -1 precedes panel at 1 despite
    // being added later. The type name follows the class, and "hidden" is appended for an
    // invisible node.
    EXPECT_EQ(root->dump(),
              "Scene name=\"root\" tag=-1 z=0 pos=(0,0) size=(0,0)\n"
              "  Node name=\"back\" tag=-1 z=-1 pos=(0,0) size=(0,0)\n"
              "  Node name=\"\" tag=3 z=1 pos=(10.5,20) size=(100,50)\n"
              "    Node name=\"icon\" tag=-1 z=0 pos=(0,0) size=(0,0) hidden\n");
}

}  // namespace
