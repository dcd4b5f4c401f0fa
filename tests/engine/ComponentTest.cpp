/*
 * Checks the registry that attaches named components to objects held by a shared_ptr, using a
 * probe that writes its binds and unbinds into a log. A factory registered under a name makes one
 * instance per host, and the registry hands that instance out by host and name until it is unbound
 * or dropped after its host is gone. The tests compare the log, the host count and the bind count
 * to tell a real bind from a repeated or failed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "runtime/Error.h"
#include "runtime/Value.h"

namespace {

using engine::ComponentRegistry;
using engine::HostObject;

// Records what the registry does with it.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    void bind(const HostObject& object) override
    {
        target = object;
        log_.push_back("bind");
    }
    void unbind(const HostObject& object) override
    {
        // Compares with the object seen at bind, so that a plain "unbind" in the log also proves
        // that the registry passed the right host.
        log_.push_back(object == target.lock() ? "unbind" : "unbind other");
        target = {};
    }
    // Held weakly: a strong reference would keep the host alive through its own component, and the
    // test of gone objects could not see the node expire.
    engine::WeakHostObject target;

private:
    std::vector<std::string>& log_;
};

struct Plain {
    int value = 7;
};
struct LayerObject : rt::Object {};

class ComponentTest : public ::testing::Test {
protected:
    ComponentTest()
    {
        // Each run of the factory makes a new probe, and all of them write to the fixture's one
        // log, which therefore shows the binds of different hosts in order.
        registry.registerComponent("probe", [this] { return std::make_shared<Probe>(log); });
    }
    ComponentRegistry registry;
    std::vector<std::string> log;
};

TEST_F(ComponentTest, AnyObjectOwnedBySharedPtrCarriesComponents)
{
    auto node = engine::Node::create();
    auto plain = std::make_shared<Plain>();
    auto object = std::make_shared<LayerObject>();
    // A node, a plain struct and an rt::Object share no base that the registry could ask for;
    // being owned by a shared_ptr is enough.
    const HostObject hosts[] = {node, plain, object};
    for (const HostObject& host : hosts) {
        auto bound = registry.bind(host, "probe");
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(registry.get<Probe>(host, "probe"), bound);
        EXPECT_EQ(std::static_pointer_cast<Probe>(bound)->target.lock(), host);
    }
    EXPECT_EQ(registry.hostCount(), 3u);
    EXPECT_EQ(registry.bindCount("probe"), 3u);
    // Each object has its own instance.
    EXPECT_NE(registry.get(node, "probe"), registry.get(plain, "probe"));
    EXPECT_EQ(registry.get<Probe>(plain, "probe")->target.lock().as<Plain>()->value, 7);
    EXPECT_EQ(std::vector<std::string>(3, "bind"), log);
}

TEST_F(ComponentTest, UnbindCallsUnbindWithTheObjectAndForgets)
{
    auto node = engine::Node::create();
    registry.bind(node, "probe");
    registry.unbind(node, "probe");
    EXPECT_EQ(log, (std::vector<std::string>{"bind", "unbind"}));
    EXPECT_EQ(registry.get(node, "probe"), nullptr);
    EXPECT_EQ(registry.hostCount(), 0u);
    // Not bound (any more), or never registered: nothing.
    registry.unbind(node, "probe");
    registry.unbind(node, "other");
    registry.unbind(HostObject(), "probe");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ComponentTest, SecondBindOfTheSameNameGivesTheBoundInstance)
{
    auto node = engine::Node::create();
    auto first = registry.bind(node, "probe");
    EXPECT_EQ(registry.bind(node, "probe"), first);
    EXPECT_EQ(log, std::vector<std::string>{"bind"});
    // The repeated bind neither reaches the component again nor raises the count, so callers may
    // bind without asking first.
    EXPECT_EQ(registry.bindCount("probe"), 1u);
}

TEST_F(ComponentTest, TypedAccessKeepsTheGivenType)
{
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    const HostObject host(scene);
    EXPECT_EQ(host.as<engine::Scene>(), scene);
    EXPECT_EQ(host.as<engine::Node>(), nullptr);  // only the type it was given as
    registry.bind(host, "probe");
    EXPECT_EQ(registry.get<Probe>(scene, "probe"), registry.get(host, "probe"));
    // Identity is the object, whatever pointer type names it.
    EXPECT_EQ(registry.get(std::shared_ptr<engine::Node>(scene), "probe"), registry.get(host, "probe"));
}

TEST_F(ComponentTest, BadRequestsFailClearly)
{
    auto node = engine::Node::create();
    EXPECT_THROW(registry.bind(node, "nothing"), rt::AssertionError);
    EXPECT_THROW(registry.bind(HostObject(), "probe"), rt::AssertionError);
    EXPECT_THROW(registry.registerComponent("", [] { return nullptr; }), rt::AssertionError);
    EXPECT_THROW(registry.registerComponent("x", nullptr), rt::AssertionError);
    // Registration accepts this factory, because its null result shows only when a bind runs it.
    // The bind must then fail without leaving an empty host entry, which the host count checks.
    registry.registerComponent("empty", [] { return std::shared_ptr<engine::Component>(); });
    EXPECT_THROW(registry.bind(node, "empty"), rt::AssertionError);
    EXPECT_EQ(registry.hostCount(), 0u);
}

TEST_F(ComponentTest, BindThatThrowsLeavesNothingBound)
{
    struct Failing : engine::Component {
        void bind(const HostObject&) override { throw std::runtime_error("no"); }
        void unbind(const HostObject&) override {}
    };
    registry.registerComponent("failing", [] { return std::make_shared<Failing>(); });
    auto node = engine::Node::create();
    // The component's own exception reaches the caller unchanged, and the instance that failed to
    // bind must not stay reachable under its name.
    EXPECT_THROW(registry.bind(node, "failing"), std::runtime_error);
    EXPECT_FALSE(registry.isBound(node, "failing"));
    EXPECT_EQ(registry.hostCount(), 0u);
}

TEST_F(ComponentTest, BindingKeepsNoObjectAliveAndGoneObjectsAreDropped)
{
    auto node = engine::Node::create();
    // Keeping the result only weakly leaves the registry as the sole owner of the component, so
    // its expiry shows exactly when the entry is dropped.
    std::weak_ptr<engine::Component> component = registry.bind(node, "probe");
    std::weak_ptr<engine::Node> watch = node;
    node.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(component.expired());  // until the next bind
    auto other = std::make_shared<Plain>();
    // Binding to a different host is what sweeps out the entry of the dead node, hence a host
    // count of 1 and not 2.
    registry.bind(other, "probe");
    EXPECT_TRUE(component.expired());
    EXPECT_EQ(registry.hostCount(), 1u);
    // A gone object is never unbound: there is nothing left to unbind from.
    EXPECT_EQ(log, (std::vector<std::string>{"bind", "bind"}));
}

TEST_F(ComponentTest, RegisteringAgainServesLaterBindsAndKeepsTheCount)
{
    auto a = engine::Node::create();
    auto b = engine::Node::create();
    auto first = registry.bind(a, "probe");
    std::vector<std::string> otherLog;
    // Replaces the factory but not what it has made: a keeps its first probe, b gets one that
    // writes to otherLog, and the count for the name goes on from 1 to 2.
    registry.registerComponent("probe", [&otherLog] { return std::make_shared<Probe>(otherLog); });
    registry.bind(b, "probe");
    EXPECT_EQ(registry.get(a, "probe"), first);
    EXPECT_EQ(otherLog, std::vector<std::string>{"bind"});
    EXPECT_EQ(registry.bindCount("probe"), 2u);
    EXPECT_EQ(registry.bindCount("unknown"), 0u);
}

TEST_F(ComponentTest, UnbindFromInsideUnbindIsSafe)
{
    struct Chained : engine::Component {
        explicit Chained(ComponentRegistry& r) : registry(r) {}
        void bind(const HostObject&) override {}
        // Re-enters the registry for the same host while the outer unbind is still running, so the
        // registry must not depend on an iterator or reference into its entries that this inner
        // removal invalidates.
        void unbind(const HostObject& object) override { registry.unbind(object, "probe"); }
        ComponentRegistry& registry;
    };
    registry.registerComponent("chained", [this] { return std::make_shared<Chained>(registry); });
    auto node = engine::Node::create();
    registry.bind(node, "probe");
    registry.bind(node, "chained");
    registry.unbind(node, "chained");
    EXPECT_FALSE(registry.isBound(node, "probe"));
    EXPECT_EQ(log, (std::vector<std::string>{"bind", "unbind"}));
}

}  // namespace
