/*
 * Turns a start time and the frame time gathered since into whole seconds and local calendar time.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

// From 1000 with 59.9 seconds elapsed this reads 1059; the fraction stays in elapsed_ for later
// frames.
std::int64_t Clock::now() const { return start_ + static_cast<std::int64_t>(std::floor(elapsed_)); }

std::tm Clock::localTime() const
{
    const auto t = static_cast<std::time_t>(now());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::int64_t Clock::systemTime()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

}  // namespace engine
