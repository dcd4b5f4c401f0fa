/*
 * Loads the utility modules in a fixed order and publishes `hotRequire`, which reloads a single
 * module by its path.
 */
#include "app/utilities/init.h"

#include <string>

#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

rt::Value hotRequire(rt::Runtime& rt, std::string_view module)
{
    // Without the unload, require would hand back the cached value instead of running the module
    // again.
    if (rt.isLoaded(module))
        rt.unload(module);
    return rt.require(module);
}

rt::Value loadUtilitiesInit(rt::Runtime& rt)
{
    rt.require("app.utilities.ZZNodeEx");
    rt.require("app.utilities.ToolCom");
    // The function holds the runtime by reference, so it must not be called after the runtime is
    // gone.
    rt.setGlobal("hotRequire", rt::Function([&rt](const rt::ValueList& args) -> rt::ValueList {
                     const std::string* module = args.empty() ? nullptr : args[0].text();
                     // A missing first argument and one without text both arrive here as null.
                     check(module != nullptr, "utilities", "hotRequire", "a module path expected");
                     return {hotRequire(rt, *module)};
                 }));
    rt.require("app.utilities.dateTool");
    rt.require("app.utilities.GenUiUtil");
    rt.require("app.utilities.zzutils");
    rt.require("app.utilities.ToolProps");
    rt.require("app.utilities.ToolAnim");
    rt.require("app.utilities.UmengManager");
    return {};
}

}  // namespace layer
