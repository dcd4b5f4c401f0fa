#pragma once
// One runtime: the global table and the module catalogue with its cache.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/CallbackSlot.h"
#include "runtime/Value.h"

namespace engine {
class Engine;
}
namespace zz {
class Host;
}

namespace rt {

class Runtime;

// A module linked into the program: loading runs `load` once; its result is
// cached under the dotted name until the entry is cleared.
struct ModuleDef {
    std::string name;
    std::function<Value(Runtime&)> load;
};
using Catalogue = std::vector<ModuleDef>;

class Runtime {
public:
    Runtime(engine::Engine& engine, zz::Host& host, Catalogue catalogue);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    engine::Engine& engine() const { return engine_; }
    zz::Host& host() const { return host_; }

    // Globals. Absent names read as nil.
    const Value& global(std::string_view name) const;
    bool hasGlobal(std::string_view name) const { return !global(name).isNil(); }
    void setGlobal(std::string_view name, Value value);
    void removeGlobal(std::string_view name) { setGlobal(name, Value()); }
    // The global as an object of type T, or null when absent or of another type.
    template <class T>
    std::shared_ptr<T> globalObject(std::string_view name) const
    {
        return global(name).as<T>();
    }

    // Modules. `require` passes the name to the loader hook first (when one is
    // set), then returns the cached result or loads the module; a module whose
    // load yields nil caches true. An unknown name fails an assertion.
    const Value& require(std::string_view name);
    bool inCatalogue(std::string_view name) const;
    bool isLoaded(std::string_view name) const;
    void unload(std::string_view name);
    // The hook may set or clear itself while it runs.
    void setRequireHook(std::function<void(std::string_view)> hook) { requireHook_ = std::move(hook); }
    bool hasRequireHook() const { return static_cast<bool>(requireHook_); }
    const CallbackSlot<void(std::string_view)>& requireHook() const { return requireHook_; }
    Catalogue& catalogue() { return catalogue_; }

    // The runtime's random-number generator.
    void seedRandom(std::uint32_t seed) { random_.seed(seed); }
    std::mt19937& random() { return random_; }
    // A whole number from lo to hi, both included; lo must not exceed hi (assertion).
    std::int64_t randomInteger(std::int64_t lo, std::int64_t hi);
    // A number from 0 up to 1, 1 excluded.
    double randomNumber();

private:
    const ModuleDef* find(std::string_view name) const;

    engine::Engine& engine_;
    zz::Host& host_;
    Catalogue catalogue_;
    std::map<std::string, Value, std::less<>> globals_;
    std::map<std::string, Value, std::less<>> loaded_;
    CallbackSlot<void(std::string_view)> requireHook_;
    std::mt19937 random_;
};

}  // namespace rt
