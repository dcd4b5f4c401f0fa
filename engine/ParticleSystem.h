#pragma once
// Particle systems made from a definition file. Nothing is drawn or
// simulated: the node keeps the definition, its position and its state.
//
// Definition file: a JSON object.
//   "maxParticles"  integer above 0 (required)
//   "duration"      seconds the system emits, -1 for ever (required)
//   "life"          seconds a particle lives (default 1)
//   "emissionRate"  particles a second (default maxParticles / life)
//   "texture"       image path of a particle (optional, recorded only)
//   "positionType"  "free" (default), "relative" or "grouped"
// A missing file, one that is not such an object, or a required field that is
// missing or out of range gives no particle system.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

class FileUtils;

class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };
    static constexpr float kDurationInfinity = -1;

    // Null when the file gives no particle system (see above).
    static std::shared_ptr<ParticleSystem> create(const FileUtils& files, std::string_view path);
    ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }
    const char* typeName() const override { return "ParticleSystem"; }

    const std::string& getFile() const { return file_; }
    int getTotalParticles() const { return totalParticles_; }
    float getDuration() const { return duration_; }
    float getLife() const { return life_; }
    float getEmissionRate() const { return emissionRate_; }
    const std::string& getTextureFile() const { return texture_; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }

    // Emitting until stopped (state only).
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void resetSystem() { active_ = true; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Adds the file and the state.
    std::string describe() const override;

private:
    std::string file_;
    std::string texture_;
    int totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float life_ = 1;
    float emissionRate_ = 0;
    PositionType positionType_ = PositionType::Free;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
