#include "packages/mvc/AppBase.h"

#include "engine/Engine.h"
#include "layer/config.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// A text becomes a list of one; a list must hold texts only.
rt::TablePtr asTextList(const rt::Value& value, std::string_view key)
{
    if (value.isText())
        return rt::Table::makeList({value});
    const rt::Table* list = value.table();
    bool ok = list && list->fields.empty();
    if (ok)
        for (const rt::Value& entry : list->list)
            ok = ok && entry.isText();
    if (!ok)
        throw rt::AssertionError("AppBase: configs." + std::string(key) + " must be a text or a list of texts, got "
                                 + value.typeName());
    return rt::Table::makeList(list->list);
}

}  // namespace

void AppBase::setUp(const rt::TablePtr& configs)
{
    configs_ = rt::Table::make();
    configs_->set("viewsRoot", "app.mediator.TestCase.views");
    configs_->set("modelsRoot", "app.models");
    configs_->set("defaultSceneName", "MainScene");
    if (configs)
        for (const auto& [key, value] : configs->fields)
            configs_->set(key, value);

    configs_->set("viewsRoot", asTextList(configs_->get("viewsRoot"), "viewsRoot"));
    configs_->set("modelsRoot", asTextList(configs_->get("modelsRoot"), "modelsRoot"));
    rt::check(configs_->get("defaultSceneName").isText(), "AppBase: configs.defaultSceneName must be a text");

    if (debugLevel(rt_) > 1)
        dump(rt_, configs_, "AppBase configs");
    if (rt_.global("CC_SHOW_FPS").truthy())
        rt_.engine().director().setDisplayStats(true);
    onCreate();
}

std::vector<std::string> AppBase::texts(std::string_view key) const
{
    std::vector<std::string> out;
    if (const rt::Table* list = configs_->get(key).table())
        for (const rt::Value& entry : list->list)
            if (const std::string* text = entry.text())
                out.push_back(*text);
    return out;
}

void AppBase::run(std::string_view initSceneName)
{
    if (initSceneName.empty())
        enterScene(*configs_->get("defaultSceneName").text());
    else
        enterScene(initSceneName);
}

std::shared_ptr<ViewBase> AppBase::enterScene(std::string_view sceneName, const rt::Value& transition,
                                              const rt::Value& time, const rt::Value& more)
{
    return createView(sceneName)->showWithScene(transition, time, more);
}

std::shared_ptr<ViewBase> AppBase::createView(std::string_view name)
{
    const std::vector<std::string> roots = viewsRoot();
    for (const std::string& root : roots) {
        const std::string path = root + "." + std::string(name);
        // An absent module is the ordinary miss: no line.
        if (!rt_.inCatalogue(path))
            continue;
        std::shared_ptr<ViewClass> cls;
        try {
            cls = rt_.require(path).as<ViewClass>();
        } catch (const std::exception& error) {
            const std::string message = error.what();
            if (message.find("'" + path + "' not found:") == std::string::npos)
                rt_.engine().console().print("load view error: \t" + message);
            continue;
        }
        if (cls)
            return cls->create(rt_, shared_from_this(), std::string(name));
    }
    std::string joined;
    for (const std::string& root : roots)
        joined += (joined.empty() ? "" : ",") + root;
    throw rt::AssertionError("AppBase:createView() - not found view \"" + std::string(name) + "\" in search paths \""
                             + joined + "\"");
}

rt::Value loadAppBase(rt::Runtime&) { return defineApp<AppBase>("AppBase"); }

}  // namespace layer
