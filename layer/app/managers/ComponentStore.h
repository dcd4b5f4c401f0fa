#pragma once
// The instances one manager creates from its registry, one per module name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer::detail {

template <class Base>
class ComponentStore {
public:
    // For every row of the global registry: prints the key and the module name
    // tab-separated, loads the module, creates an instance of its class and
    // runs its init(); a later row naming the same module replaces the instance.
    // `kind` ("proxy") names the kind in errors.
    void createAll(rt::Runtime& rt, std::string_view registryName, std::string_view kind)
    {
        const rt::TablePtr& registry = rt.global(registryName).tablePtr();
        if (!registry)
            throw rt::AssertionError("the global " + std::string(registryName) + " does not exist");
        // A module that loads may merge into the registry; walk a copy.
        const std::vector<std::pair<std::string, rt::Value>> rows(registry->fields.begin(), registry->fields.end());
        for (const auto& [key, module] : rows) {
            const std::string* name = module.text();
            if (!name)
                throw rt::AssertionError(std::string(registryName) + "." + key + ": module name expected, got "
                                         + module.typeName());
            rt.engine().console().print(key + "\t" + *name);
            const auto cls = rt.require(*name).template as<ComponentClass<Base>>();
            if (!cls)
                throw rt::AssertionError("module '" + *name + "' does not define a " + std::string(kind) + " class");
            std::shared_ptr<Base> instance = cls->create(rt);
            instance->init();
            instances_.insert_or_assign(*name, std::move(instance));
        }
    }

    // Prints the manager's line and gives null for an empty or unknown name;
    // anything but text fails an assertion.
    std::shared_ptr<Base> retrieve(rt::Runtime& rt, const rt::Value& name, std::string_view manager,
                                   std::string_view operation, std::string_view kind) const
    {
        const std::string* text = name.text();
        if (!text)
            throw rt::AssertionError(std::string(operation) + ": name must be text, got " + name.typeName());
        if (text->empty()) {
            rt.engine().console().print(diagnostic(manager, operation, "argument(name) is empty"));
            return nullptr;
        }
        auto it = instances_.find(*text);
        if (it == instances_.end()) {
            rt.engine().console().print(diagnostic(manager, operation, std::string(kind) + "(" + *text + ") unfound"));
            return nullptr;
        }
        return it->second;
    }

    void finalizeAll()
    {
        for (auto& [name, instance] : instances_)
            instance->finalizer();
    }

    std::size_t size() const { return instances_.size(); }

private:
    std::map<std::string, std::shared_ptr<Base>, std::less<>> instances_;
};

}  // namespace layer::detail
