#pragma once
// The class definition that a component module returns: the manager of the
// component's kind loads the module, creates one instance with `create`, then
// calls its `init()`.

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

template <class Base>
struct ComponentClass : rt::Object {
    std::string name;
    std::function<std::shared_ptr<Base>(rt::Runtime&)> create;
};

// The module value defining class T (constructed from an rt::Runtime&) as a component of kind Base.
template <class T, class Base>
requires std::derived_from<T, Base> rt::Value defineComponent(std::string className)
{
    auto cls = std::make_shared<ComponentClass<Base>>();
    cls->name = std::move(className);
    cls->create = [](rt::Runtime& rt) -> std::shared_ptr<Base> { return std::make_shared<T>(rt); };
    return cls;
}

}  // namespace layer
