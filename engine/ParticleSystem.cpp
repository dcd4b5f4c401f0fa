/*
 * Builds a particle node from a JSON definition and describes its state as text. create checks the
 * numbers first, makes the node only once they are accepted, and then copies the values in; a
 * refused value gives null. Stopping or resetting the system later only flips a flag, which
 * describe reports.
 */
#include "engine/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include "engine/EscapedText.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Label.h"

namespace engine {

namespace {

// A number field; `fallback` when absent, nothing when not a number.
std::optional<double> number(const nlohmann::json& object, const char* key, std::optional<double> fallback)
{
    // With an empty fallback the field becomes required: absent and not a number then look the
    // same to the caller, and both are refused.
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        return std::nullopt;
    }
    return it->get<double>();
}

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const FileUtils& files, std::string_view path)
{
    const std::optional<std::string> data = files.getDataFromFile(path);
    if (!data) {
        return nullptr;
    }
    const JsonParse parsed = parseJson(*data);
    if (!parsed.value || !parsed.value->is_object()) {
        return nullptr;
    }
    const nlohmann::json& def = *parsed.value;
    const auto max = def.find("maxParticles");
    // The type test has to come before get, which throws on a string, for example. 1000000 is
    // accepted and 1000001 is not, so the later cast to int cannot overflow.
    if (max == def.end() || !max->is_number_integer() || max->get<long long>() <= 0
        || max->get<long long>() > 1000000) {
        return nullptr;
    }
    const std::optional<double> duration = number(def, "duration", std::nullopt);
    // Zero is allowed and -1 is the one negative value accepted; -0.5 is refused.
    if (!duration || !(*duration == -1 || *duration >= 0)) {
        return nullptr;
    }
    const std::optional<double> life = number(def, "life", 1.0);
    if (!life || !(*life > 0)) {
        return nullptr;
    }
    const auto total = static_cast<int>(max->get<long long>());
    // life is known to be above 0 by now, so the division is defined. 200 particles living 4
    // seconds give a default of 50 a second.
    const std::optional<double> rate = number(def, "emissionRate", total / *life);
    if (!rate || !(*rate >= 0)) {
        return nullptr;
    }
    auto system = std::make_shared<ParticleSystem>();
    system->file_.assign(path);
    system->totalParticles_ = total;
    system->duration_ = static_cast<float>(*duration);
    system->life_ = static_cast<float>(*life);
    system->emissionRate_ = static_cast<float>(*rate);
    // A texture of the wrong type is ignored and the system is still made, unlike a bad
    // positionType below.
    if (auto texture = def.find("texture"); texture != def.end() && texture->is_string()) {
        system->texture_ = texture->get<std::string>();
    }
    if (auto type = def.find("positionType"); type != def.end()) {
        // A value that is not a string ends in the same refusal as an unknown name. "free" needs
        // no assignment because the member starts as Free.
        const std::string name = type->is_string() ? type->get<std::string>() : std::string();
        if (name == "relative") {
            system->positionType_ = PositionType::Relative;
        } else if (name == "grouped") {
            system->positionType_ = PositionType::Grouped;
        } else if (name != "free") {
            return nullptr;
        }
    }
    return system;
}

std::string ParticleSystem::describe() const
{
    std::string line = Node::describe();
    line += " file=" + quoteForDump(file_);
    if (!active_) {
        line += " stopped";
    }
    return line;
}

}  // namespace engine
