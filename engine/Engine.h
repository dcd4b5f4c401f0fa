#pragma once
// The engine stand-in: one object per process (or per test) owning every service.

#include <filesystem>

#include "engine/AudioEngine.h"
#include "engine/Component.h"
#include "engine/Console.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/StaticCallBridge.h"
#include "engine/UserDefault.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path writableDir;  // created when absent
    std::filesystem::path resourceRoot;  // where relative search paths start
    Size frameSize{1280, 720};
    TargetPlatform platform = TargetPlatform::Linux;
};

class Engine {
public:
    explicit Engine(const EngineConfig& config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Console& console() { return console_; }
    FileUtils& fileUtils() { return fileUtils_; }
    UserDefault& userDefault() { return userDefault_; }
    HttpClient& http() { return http_; }
    Director& director() { return director_; }
    AudioEngine& audio() { return audio_; }
    ComponentRegistry& components() { return components_; }
    StaticCallBridge& staticCalls() { return staticCalls_; }

    TargetPlatform getTargetPlatform() const { return platform_; }
    void setTargetPlatform(TargetPlatform platform) { platform_ = platform; }

private:
    Console console_;
    FileUtils fileUtils_;
    UserDefault userDefault_;
    HttpClient http_;
    Director director_;
    AudioEngine audio_;  // after the director: its frame entry is in the director's scheduler
    ComponentRegistry components_;
    StaticCallBridge staticCalls_;
    TargetPlatform platform_;
};

}  // namespace engine
