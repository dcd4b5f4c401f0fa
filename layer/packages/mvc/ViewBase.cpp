#include "packages/mvc/ViewBase.h"

#include "engine/Engine.h"
#include "engine/EventListenerTouch.h"
#include "engine/NodeReader.h"
#include "host/Host.h"
#include "runtime/Error.h"

namespace layer {
namespace {

const char* touchName(engine::EventTouch::EventCode code)
{
    switch (code) {
    case engine::EventTouch::EventCode::Began:
        return "began";
    case engine::EventTouch::EventCode::Moved:
        return "moved";
    case engine::EventTouch::EventCode::Ended:
        return "ended";
    case engine::EventTouch::EventCode::Cancelled:
        return "cancelled";
    }
    return "cancelled";
}

}  // namespace

void ViewBase::setUp(std::shared_ptr<AppBase> app, std::optional<std::string> name, const ViewResources& own)
{
    // Enter and exit hooks: subclasses override onEnter()/onExit() of the node.
    app_ = std::move(app);
    name_ = std::move(name);
    if (name_)
        setName(*name_);
    if (own.RESOURCE_FILENAME) {
        createResoueceNode(*own.RESOURCE_FILENAME);
        if (own.RESOURCE_BINDING)
            createResoueceBinding(*own.RESOURCE_BINDING);
    }
    onCreate();
}

void ViewBase::createResoueceNode(const std::string& resourceFilename)
{
    if (resourceNode_) {
        resourceNode_->removeFromParent();
        resourceNode_.reset();
    }
    resourceNode_ = engine::readNodeFile(rt_.engine().fileUtils(), resourceFilename);
    if (!resourceNode_)
        throw rt::AssertionError("ViewBase:createResoueceNode() - load resouce node from file \"" + resourceFilename
                                 + "\" failed");
    addChild(resourceNode_);
}

void ViewBase::createResoueceBinding(const ResourceBinding& binding)
{
    rt::check(resourceNode_ != nullptr, "ViewBase:createResoueceBinding() - not load resource node");
    for (const auto& [nodeName, record] : binding) {
        auto child = resourceNode_->getChildByName(nodeName);
        if (record.varname)
            boundNodes_.insert_or_assign(*record.varname, child);
        for (const BindingEvent& event : record.events) {
            if (event.event != "touch")
                continue;
            if (!child)
                throw rt::AssertionError("ViewBase:createResoueceBinding() - no child \"" + nodeName
                                         + "\" in the resource node");
            bindTouch(child, event.method);
        }
    }
}

void ViewBase::bindTouch(const std::shared_ptr<engine::Node>& child, const std::string& method)
{
    if (touchOperations_.find(method) == touchOperations_.end())
        throw rt::AssertionError("ViewBase:createResoueceBinding() - the view has no operation \"" + method + "\"");
    // The listener lives with the child; the view may be gone before it.
    std::weak_ptr<ViewBase> view = std::static_pointer_cast<ViewBase>(shared_from_this());
    std::weak_ptr<engine::Node> target = child;
    auto call = [view, method](engine::EventTouch::EventCode code, const engine::Touch& touch) {
        auto self = view.lock();
        if (!self)
            return;
        auto it = self->touchOperations_.find(method);
        if (it != self->touchOperations_.end())
            it->second(ViewTouchEvent{touchName(code), touch.getLocation()});
    };
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [call, target](engine::Touch& touch, engine::Event&) {
        auto node = target.lock();
        if (!node || !node->hitTest(touch.getLocation()))
            return false;
        call(engine::EventTouch::EventCode::Began, touch);
        return true;
    };
    listener->onTouchMoved
        = [call](engine::Touch& touch, engine::Event&) { call(engine::EventTouch::EventCode::Moved, touch); };
    listener->onTouchEnded
        = [call](engine::Touch& touch, engine::Event&) { call(engine::EventTouch::EventCode::Ended, touch); };
    listener->onTouchCancelled
        = [call](engine::Touch& touch, engine::Event&) { call(engine::EventTouch::EventCode::Cancelled, touch); };
    rt_.engine().director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, child);
}

std::shared_ptr<engine::Node> ViewBase::getBoundNode(std::string_view varname) const
{
    auto it = boundNodes_.find(varname);
    return it == boundNodes_.end() ? nullptr : it->second.lock();
}

void ViewBase::defineTouchOperation(std::string method, TouchOperation operation)
{
    rt::check(static_cast<bool>(operation), "ViewBase:defineTouchOperation() - the operation is empty");
    touchOperations_.try_emplace(std::move(method)).first->second = std::move(operation);
}

std::shared_ptr<ViewBase> ViewBase::showWithScene(const rt::Value&, const rt::Value&, const rt::Value&)
{
    auto self = std::static_pointer_cast<ViewBase>(shared_from_this());
    setVisible(true);
    auto scene = engine::Scene::create();
    scene->setName(name_.value_or(std::string()));
    scene->addChild(self);
    engine::Director& director = rt_.engine().director();
    if (director.getRunningScene())
        rt_.host().sceneManager().openScene(scene);
    else
        director.runWithScene(scene);
    return self;
}

rt::Value loadViewBase(rt::Runtime&) { return defineView<ViewBase>("ViewBase"); }

}  // namespace layer
