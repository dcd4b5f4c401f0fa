#pragma once
// A samples build booted through the main entry: the sample rows are in the
// registries, so the boot creates the worked examples and the test cases.

#include <string>

#include "app/managers/SampleRows.h"
#include "app/managers/ZZFacade.h"
#include "layer/main.h"
#include "support/LayerTest.h"

namespace testing_support {

class SamplesTest : public LayerTest {
protected:
    // Boots at debug level `debug` with scene type 3, which raises nothing,
    // then forgets the boot's lines and host calls.
    void boot(int debug = 2)
    {
        layer::addSampleRows(rt.catalogue());
        rt.setGlobal("DEBUG", debug);
        layer::loadFrameworkBase(rt);
        auto env = rt::Table::make();
        env->set("ZZENV_FIRSTRUNNING", 3);
        rt.setGlobal("zz_SysEnv", env);
        layer::main(rt);
        lines.clear();
        host.callLog().clear();
    }
    void raise(const std::string& event, rt::ValueList args = {})
    {
        layer::facade(rt)->dispatchCustomEvent(event, std::move(args));
    }
    // Frames of 1/60 s for `seconds`.
    void advance(double seconds)
    {
        const auto frames = static_cast<long>(seconds * 60.0 + 0.5);
        for (long i = 0; i < frames; ++i)
            engine.director().mainLoop(1.0f / 60.0f);
    }
    const std::vector<std::string>& calls() { return host.callLog().lines(); }
};

}  // namespace testing_support
