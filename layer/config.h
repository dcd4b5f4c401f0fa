#pragma once
// The configuration: globals loaded at start-up.

#include <cstdint>
#include <string>

#include "engine/Director.h"
#include "runtime/Runtime.h"

namespace layer {

// Global `_logConfigParam`.
struct LogConfigParam : rt::Object {
    std::string username;
    std::string httpPost = "POST";
    bool UploadLog = false;
    std::string logServerAdress;
    bool writeLog = true;
    std::string logfileName = "razazava.log";
    std::int64_t logfileSize = 10 * 1024;
};

// Global `CC_DESIGN_RESOLUTION`, applied by the engine's initialisation module.
struct DesignResolutionConfig : rt::Object {
    engine::DesignResolution resolution;
};

// The debug level `DEBUG`, its whole part (2 when unset or not a number; a
// number beyond the range of int counts as the nearest end).
int debugLevel(const rt::Runtime& rt);
// The log settings; defaults when the configuration is not loaded.
const LogConfigParam& logConfig(const rt::Runtime& rt);

// Module "config". The deployment settings come from the environment:
// LAYER_LOG_USERNAME and LAYER_LOG_SERVER (the upload address).
rt::Value loadConfig(rt::Runtime& rt);

}  // namespace layer
