/*
 * Keeps two maps: component classes by name, and the instances bound to each host object. bind
 * looks up the class, returns an instance already bound, or makes, records and starts a new one;
 * unbind removes the record and then tells the instance. Component callbacks may call back into
 * the registry, so the maps are brought up to date before each callback and searched again after a
 * failed one.
 */
#include "engine/Component.h"

#include <algorithm>

#include "runtime/Error.h"

namespace engine {

void ComponentRegistry::registerComponent(std::string name, Factory factory)
{
    rt::check(!name.empty(), "ComponentRegistry:registerComponent - name is empty");
    rt::check(static_cast<bool>(factory), "ComponentRegistry:registerComponent - factory must be a function");
    // Only the factory is replaced, so the bind count of a name registered before carries on.
    classes_[std::move(name)].factory = std::move(factory);
}

bool ComponentRegistry::isRegistered(std::string_view name) const { return classes_.find(name) != classes_.end(); }

const ComponentRegistry::Binding* ComponentRegistry::find(const HostObject& object, std::string_view name) const
{
    if (!object)
        return nullptr;
    // The key compares by owner, not address, so pointers of different types that share one owner
    // find the same entry.
    auto host = hosts_.find(std::weak_ptr<void>(object.get()));
    if (host == hosts_.end())
        return nullptr;
    auto it
        = std::find_if(host->second.begin(), host->second.end(), [name](const Binding& b) { return b.name == name; });
    return it == host->second.end() ? nullptr : &*it;
}

std::shared_ptr<Component> ComponentRegistry::bind(const HostObject& object, std::string_view name)
{
    rt::check(static_cast<bool>(object), "ComponentRegistry:bind - object is empty");
    auto cls = classes_.find(name);
    if (cls == classes_.end())
        throw rt::AssertionError("ComponentRegistry:bind - component '" + std::string(name) + "' is not registered");
    if (const Binding* bound = find(object, name))
        return bound->component;

    std::erase_if(hosts_, [](const auto& host) { return host.first.expired(); });

    std::shared_ptr<Component> component = cls->second.factory();
    if (!component)
        throw rt::AssertionError("ComponentRegistry:bind - component '" + std::string(name) + "' gave no instance");
    // Counted once the factory has given an instance, so a bind that throws below still counts,
    // while an empty factory result does not.
    ++cls->second.binds;
    // Recorded before bind runs, so a bind that binds again finds it.
    const std::weak_ptr<void> key(object.get());
    hosts_[key].push_back({std::string(name), component});
    try {
        component->bind(object);
    } catch (...) {
        // Searched again, because the failed bind may itself have unbound names and erased this
        // host's entry.
        auto host = hosts_.find(key);
        if (host != hosts_.end()) {
            // Matched by instance, not name: the name may by now belong to another instance, which
            // must stay.
            std::erase_if(host->second, [&](const Binding& b) { return b.component == component; });
            if (host->second.empty())
                hosts_.erase(host);
        }
        throw;
    }
    return component;
}

void ComponentRegistry::unbind(const HostObject& object, std::string_view name)
{
    if (!object)
        return;
    auto host = hosts_.find(std::weak_ptr<void>(object.get()));
    if (host == hosts_.end())
        return;
    auto it
        = std::find_if(host->second.begin(), host->second.end(), [name](const Binding& b) { return b.name == name; });
    if (it == host->second.end())
        return;
    // Forgotten first: unbind may bind or unbind again.
    std::shared_ptr<Component> component = std::move(it->component);
    host->second.erase(it);
    // A host without bindings is removed, which keeps hostCount to objects that carry something.
    if (host->second.empty())
        hosts_.erase(host);
    component->unbind(object);
}

std::shared_ptr<Component> ComponentRegistry::get(const HostObject& object, std::string_view name) const
{
    const Binding* bound = find(object, name);
    return bound ? bound->component : nullptr;
}

std::uint64_t ComponentRegistry::bindCount(std::string_view name) const
{
    auto cls = classes_.find(name);
    // A name never registered gives 0, the same as one registered but not yet bound.
    return cls == classes_.end() ? 0 : cls->second.binds;
}

}  // namespace engine
