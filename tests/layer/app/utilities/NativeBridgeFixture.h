#pragma once
// Cases of the native bridge: the engine on a chosen platform, `cclog` on.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/LayerTest.h"

namespace testing_support {

class NativeBridgeTest : public LayerTest {
protected:
    NativeBridgeTest() { rt.setGlobal("DEBUG", 3); }

    void onPlatform(engine::TargetPlatform platform) { engine.setTargetPlatform(platform); }
    // The static calls that reached the engine's bridge, as the host logged them.
    std::vector<std::string> javaCalls()
    {
        std::vector<std::string> calls;
        for (const auto& line : host.callLog().lines())
            if (line.rfind("java ", 0) == 0)
                calls.push_back(line);
        return calls;
    }
};

}  // namespace testing_support
