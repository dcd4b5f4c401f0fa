#pragma once
// The base of scene-sized views: keeps the application and the name it was
// created with, loads the class's resource node and binds its children, and
// shows itself in a scene of its own.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "runtime/CallbackSlot.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class AppBase;

// One entry of a binding map: the view field that receives the child, and the
// child's events, each handled by the view operation named `method`.
struct BindingEvent {
    std::string event;  // only "touch" is bound
    std::string method;
};
struct BindingRecord {
    std::optional<std::string> varname;
    std::vector<BindingEvent> events;
};
// Child name → binding record.
using ResourceBinding = std::map<std::string, BindingRecord, std::less<>>;

// What a view class declares itself; a derived class does not inherit it.
struct ViewResources {
    std::optional<std::string> RESOURCE_FILENAME{};
    std::optional<ResourceBinding> RESOURCE_BINDING{};
};

// A touch on a bound child, as its operation sees it.
struct ViewTouchEvent {
    std::string name;  // "began", "moved", "ended", "cancelled"
    engine::Vec2 location;  // world space
};

class ViewBase : public engine::Node {
public:
    using TouchOperation = std::function<void(const ViewTouchEvent&)>;

    // Construction only; views are made by create().
    explicit ViewBase(rt::Runtime& rt) : rt_(rt) {}
    const char* typeName() const override { return "ViewBase"; }

    // Constructs T from (rt), keeps `app` and `name`, loads the resource node
    // of `own` when it names a file (binding it when `own` has a binding too),
    // then calls onCreate(). A resource that does not load fails an assertion.
    template <class T = ViewBase>
    requires std::derived_from<T, ViewBase>
    static std::shared_ptr<T> create(rt::Runtime& rt, std::shared_ptr<AppBase> app = {},
                                     std::optional<std::string> name = {}, const ViewResources& own = {})
    {
        auto view = std::make_shared<T>(rt);
        static_cast<ViewBase&>(*view).setUp(std::move(app), std::move(name), own);
        return view;
    }

    const std::shared_ptr<AppBase>& getApp() const { return app_; }
    // The view's name (also the node's name when given), or nothing.
    const std::optional<std::string>& getName() const { return name_; }
    const std::shared_ptr<engine::Node>& getResourceNode() const { return resourceNode_; }

    // Replaces the resource node by the tree of the scene file.
    void createResoueceNode(const std::string& resourceFilename);
    // Stores each named child of the resource node under its varname and
    // gives it the touch handlers of its "touch" records. Without a resource
    // node, or for a method the view does not define, the assertion fails.
    void createResoueceBinding(const ResourceBinding& binding);
    // The child a binding stored under `varname`, or null.
    std::shared_ptr<engine::Node> getBoundNode(std::string_view varname) const;

    // Makes the view visible and puts it into a new scene named after it; the
    // host's scene manager opens the scene when one runs, else the director
    // starts with it. The transition arguments are not used: the scene shows
    // plainly.
    std::shared_ptr<ViewBase> showWithScene(const rt::Value& transition = {}, const rt::Value& time = {},
                                            const rt::Value& more = {});

protected:
    virtual void onCreate() {}
    // An operation the binding may name; define them in the constructor,
    // since the binding runs before onCreate().
    void defineTouchOperation(std::string method, TouchOperation operation);

    rt::Runtime& rt_;

private:
    void setUp(std::shared_ptr<AppBase> app, std::optional<std::string> name, const ViewResources& own);
    void bindTouch(const std::shared_ptr<engine::Node>& child, const std::string& method);

    std::shared_ptr<AppBase> app_;
    std::optional<std::string> name_;
    std::shared_ptr<engine::Node> resourceNode_;
    std::map<std::string, std::weak_ptr<engine::Node>, std::less<>> boundNodes_;
    // An operation may define itself anew while it runs.
    std::map<std::string, rt::CallbackSlot<void(const ViewTouchEvent&)>, std::less<>> touchOperations_;
};

// A view class as a module yields it: its name, its own resources and its
// construction.
struct ViewClass : rt::Object {
    using Factory = std::function<std::shared_ptr<ViewBase>(rt::Runtime&, std::shared_ptr<AppBase>,
                                                            std::optional<std::string>, const ViewResources&)>;
    std::string name;
    ViewResources own;
    Factory factory;

    std::shared_ptr<ViewBase> create(rt::Runtime& rt, std::shared_ptr<AppBase> app = {},
                                     std::optional<std::string> viewName = {}) const
    {
        return factory(rt, std::move(app), std::move(viewName), own);
    }
};

template <class T>
requires std::derived_from<T, ViewBase> std::shared_ptr<ViewClass> defineView(std::string className,
                                                                              ViewResources own = {})
{
    auto cls = std::make_shared<ViewClass>();
    cls->name = std::move(className);
    cls->own = std::move(own);
    cls->factory = [](rt::Runtime& rt, std::shared_ptr<AppBase> app, std::optional<std::string> name,
                      const ViewResources& resources) -> std::shared_ptr<ViewBase> {
        return ViewBase::create<T>(rt, std::move(app), std::move(name), resources);
    };
    return cls;
}

// Module "packages.mvc.ViewBase": the class of ViewBase itself.
rt::Value loadViewBase(rt::Runtime& rt);

}  // namespace layer
