/*
 * Wires the services together; members are built in declaration order, so each exists before a
 * later one is given it.
 */
#include "engine/Engine.h"

namespace engine {

Engine::Engine(const EngineConfig& config)
    : fileUtils_(config.writableDir, config.resourceRoot),
      userDefault_(config.writableDir / "UserDefault.json", console_),
      director_(config.frameSize, http_, &fileUtils_),
      audio_(fileUtils_, director_.getScheduler()),
      platform_(config.platform)
{}

}  // namespace engine
