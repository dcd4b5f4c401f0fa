#pragma once
// An application object: finds a view class by name under its view folders,
// creates the view and shows it in a scene of its own.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "packages/mvc/ViewBase.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class AppBase : public rt::Object, public std::enable_shared_from_this<AppBase> {
public:
    // Construction only; applications are made by create().
    explicit AppBase(rt::Runtime& rt) : rt_(rt) {}
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    // Constructs T from (rt); every field of `configs` replaces the default
    // of its key (viewsRoot "app.mediator.TestCase.views", modelsRoot
    // "app.models", defaultSceneName "MainScene"). viewsRoot and modelsRoot
    // become lists; each must be a text or a list of texts, defaultSceneName a
    // text (assertion). Prints the settings when DEBUG is above 1, turns on
    // the frame statistics when CC_SHOW_FPS is set, then calls onCreate().
    template <class T = AppBase>
    requires std::derived_from<T, AppBase>
    static std::shared_ptr<T> create(rt::Runtime& rt, const rt::TablePtr& configs = {})
    {
        auto app = std::make_shared<T>(rt);
        static_cast<AppBase&>(*app).setUp(configs);
        return app;
    }

    // Shows the named view, by default defaultSceneName.
    void run(std::string_view initSceneName = {});
    // Creates the view and shows it through its showWithScene.
    std::shared_ptr<ViewBase> enterScene(std::string_view sceneName, const rt::Value& transition = {},
                                         const rt::Value& time = {}, const rt::Value& more = {});
    // For each folder of viewsRoot in order, loads the module "<folder>.<name>";
    // the first that yields a view class gives the view, created with this
    // application and the name. A module that fails while loading is printed
    // after "load view error: " and a tab, and skipped. None: an error naming the name
    // and the folders.
    std::shared_ptr<ViewBase> createView(std::string_view name);

    // The settings, `configs_`.
    const rt::TablePtr& getConfigs() const { return configs_; }
    std::vector<std::string> viewsRoot() const { return texts("viewsRoot"); }
    std::vector<std::string> modelsRoot() const { return texts("modelsRoot"); }

protected:
    virtual void onCreate() {}

    rt::Runtime& rt_;

private:
    void setUp(const rt::TablePtr& configs);
    std::vector<std::string> texts(std::string_view key) const;

    rt::TablePtr configs_;
};

// An application class as a module yields it.
struct AppClass : rt::Object {
    std::string name;
    std::function<std::shared_ptr<AppBase>(rt::Runtime&, const rt::TablePtr&)> create;
};

template <class T>
requires std::derived_from<T, AppBase> std::shared_ptr<AppClass> defineApp(std::string className)
{
    auto cls = std::make_shared<AppClass>();
    cls->name = std::move(className);
    cls->create = [](rt::Runtime& rt, const rt::TablePtr& configs) -> std::shared_ptr<AppBase> {
        return AppBase::create<T>(rt, configs);
    };
    return cls;
}

// Module "packages.mvc.AppBase": the class of AppBase itself.
rt::Value loadAppBase(rt::Runtime& rt);

}  // namespace layer
