/*
 * Holds named globals and runs module loaders on demand, keeping their results for later calls.
 * require goes through the hook, the cache and the catalogue in that order, so a hook can still
 * change what the other two answer. Nil is stored in neither map: setting a global to nil removes
 * it, and a nil load result becomes true.
 */
#include "runtime/Runtime.h"

#include <cmath>

#include "runtime/Error.h"

namespace rt {

// The engine and host are kept as references and must outlive the runtime.
Runtime::Runtime(engine::Engine& engine, zz::Host& host, Catalogue catalogue)
    : engine_(engine), host_(host), catalogue_(std::move(catalogue))
{}

std::int64_t Runtime::randomInteger(std::int64_t lo, std::int64_t hi)
{
    // The distribution is undefined for lo above hi; equal bounds give that one number.
    check(lo <= hi, "randomInteger: interval is empty");
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random_);
}

double Runtime::randomNumber()
{
    // Some libraries' canonical draw can round up to 1.
    const double x = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    return x < 1.0 ? x : std::nextafter(1.0, 0.0);
}

const Value& Runtime::global(std::string_view name) const
{
    auto it = globals_.find(name);
    return it == globals_.end() ? kNil : it->second;
}

void Runtime::setGlobal(std::string_view name, Value value)
{
    auto it = globals_.find(name);
    if (value.isNil()) {
        if (it != globals_.end())
            globals_.erase(it);
    } else if (it != globals_.end()) {
        it->second = std::move(value);
    } else {
        globals_.emplace(std::string(name), std::move(value));
    }
}

const ModuleDef* Runtime::find(std::string_view name) const
{
    for (const auto& def : catalogue_)
        if (def.name == name)
            return &def;
    return nullptr;
}

bool Runtime::inCatalogue(std::string_view name) const { return find(name) != nullptr; }

bool Runtime::isLoaded(std::string_view name) const { return loaded_.find(name) != loaded_.end(); }

void Runtime::unload(std::string_view name)
{
    if (auto it = loaded_.find(name); it != loaded_.end())
        loaded_.erase(it);
}

// The returned reference stays valid while other modules load, since map entries do not move;
// unloading this module ends it.
const Value& Runtime::require(std::string_view name)
{
    if (requireHook_)
        requireHook_(name);
    if (auto it = loaded_.find(name); it != loaded_.end())
        return it->second;
    const ModuleDef* def = find(name);
    if (!def)
        throw AssertionError("module '" + std::string(name) + "' not found");
    // A copy: the load may change the catalogue.
    const ModuleDef module = *def;
    // The result is cached only after the load returns: a load that throws adds no entry, and the
    // next require runs it again.
    Value result = inFrame("module", module.name, [&] { return module.load(*this); });
    if (result.isNil())
        result = true;
    return loaded_.insert_or_assign(module.name, std::move(result)).first->second;
}

}  // namespace rt
