#pragma once
// Global service objects: found by name, created once.

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Error.h"
#include "runtime/Runtime.h"

namespace layer {

// The global service `name` as T; fails an assertion when it is not a T.
template <class T>
std::shared_ptr<T> globalOf(const rt::Runtime& rt, std::string_view name)
{
    auto object = rt.globalObject<T>(name);
    if (!object)
        throw rt::AssertionError("the global " + std::string(name) + " does not exist");
    return object;
}

// The global `name` as T, loading `module` first when the global is absent;
// fails an assertion when it is still not a T.
template <class T>
std::shared_ptr<T> globalOf(rt::Runtime& rt, std::string_view name, std::string_view module)
{
    if (!rt.hasGlobal(name))
        rt.require(module);
    auto object = rt.globalObject<T>(name);
    if (!object)
        throw rt::AssertionError(std::string(name) + " does not exist: " + std::string(module) + " is not loaded");
    return object;
}

// Sets the global `name` to a new T(args…) unless that global exists.
template <class T, class... A>
void publishOnce(rt::Runtime& rt, std::string_view name, A&&... args)
{
    if (!rt.hasGlobal(name))
        rt.setGlobal(name, std::make_shared<T>(std::forward<A>(args)...));
}

}  // namespace layer
