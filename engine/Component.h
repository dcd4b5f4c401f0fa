#pragma once
// Component support: a component class is registered under a name; binding a
// name to an object creates one instance of that class for the object and
// calls its `bind`; unbinding calls its `unbind` and forgets the instance.
//
// Any object owned by a std::shared_ptr can carry components: layer objects,
// nodes, anything else. The registry keys its bindings by the object's
// identity (its owner, compared with std::owner_less) and holds the object
// only weakly, so no class has to derive from a host base and a binding never
// keeps its object alive. Bindings of an object that is gone are dropped at
// the next bind, without `unbind` (there is no object left to unbind from).
//
// A component's exported operations are its public member functions; the
// object reaches them through `get<C>(object, name)` while the name is bound.
// A second bind of a name the object already carries gives the instance it
// has; no second instance is made.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// A component's host: any object owned by a std::shared_ptr, with the type it
// was given as. Equal when it is the same object.
class HostObject {
public:
    HostObject() = default;
    template <class T>
    HostObject(std::shared_ptr<T> object) : object_(std::move(object)), type_(object_ ? &typeid(T) : nullptr)
    {}

    explicit operator bool() const { return static_cast<bool>(object_); }
    // The object as the type it was given as; null for any other type.
    template <class T>
    std::shared_ptr<T> as() const
    {
        if (!type_ || *type_ != typeid(T))
            return nullptr;
        return std::static_pointer_cast<T>(object_);
    }
    const std::shared_ptr<void>& get() const { return object_; }

    friend bool operator==(const HostObject& a, const HostObject& b)
    {
        return !a.object_.owner_before(b.object_) && !b.object_.owner_before(a.object_);
    }

private:
    friend class WeakHostObject;
    std::shared_ptr<void> object_;
    const std::type_info* type_ = nullptr;
};

// What a component keeps of its host: it must not keep the object alive.
class WeakHostObject {
public:
    WeakHostObject() = default;
    WeakHostObject(const HostObject& host) : object_(host.object_), type_(host.type_) {}

    // The object, or an empty host once it is gone.
    HostObject lock() const
    {
        HostObject host;
        host.object_ = object_.lock();
        host.type_ = host.object_ ? type_ : nullptr;
        return host;
    }
    bool expired() const { return object_.expired(); }
    const std::weak_ptr<void>& get() const { return object_; }

private:
    std::weak_ptr<void> object_;
    const std::type_info* type_ = nullptr;
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Called by the registry once the instance is made for `object`, and
    // before it is forgotten.
    virtual void bind(const HostObject& object) = 0;
    virtual void unbind(const HostObject& object) = 0;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // An empty name or factory fails an assertion. Registering a name again
    // replaces its class for later binds; bound instances stay as they are.
    void registerComponent(std::string name, Factory factory);
    bool isRegistered(std::string_view name) const;

    // Makes an instance of the class `name` for `object` and calls its bind.
    // An empty object, an unknown name, or a factory that gives nothing fails
    // an assertion; an error from `bind` reaches the caller and binds nothing.
    std::shared_ptr<Component> bind(const HostObject& object, std::string_view name);
    // Calls the instance's unbind and forgets it; a name not bound does nothing.
    void unbind(const HostObject& object, std::string_view name);

    // The instance bound under `name`, or null.
    std::shared_ptr<Component> get(const HostObject& object, std::string_view name) const;
    template <class C>
    std::shared_ptr<C> get(const HostObject& object, std::string_view name) const
    {
        return std::dynamic_pointer_cast<C>(get(object, name));
    }
    bool isBound(const HostObject& object, std::string_view name) const { return get(object, name) != nullptr; }

    // Binds of `name` begun so far, over the registry's life (a bind that
    // gave the instance already bound is not counted); it never goes down,
    // not even when the name is registered again.
    std::uint64_t bindCount(std::string_view name) const;
    // Objects that carry at least one component (gone ones included until the next bind).
    std::size_t hostCount() const { return hosts_.size(); }

private:
    struct Binding {
        std::string name;
        std::shared_ptr<Component> component;
    };
    using Bindings = std::vector<Binding>;
    struct Class {
        Factory factory;
        std::uint64_t binds = 0;
    };

    const Binding* find(const HostObject& object, std::string_view name) const;

    std::map<std::string, Class, std::less<>> classes_;
    std::map<std::weak_ptr<void>, Bindings, std::owner_less<>> hosts_;
};

}  // namespace engine
