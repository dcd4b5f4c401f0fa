#pragma once
// The device clock: the system's time, or a time set by hand that then moves
// only with the frames the director runs (so countdowns are reproducible).

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

class Clock {
public:
    // Whole seconds since the epoch.
    std::int64_t now() const;
    // From now on the clock reads `epochSeconds`, moved by every later advance.
    void set(std::int64_t epochSeconds) { fixed_ = static_cast<double>(epochSeconds); }
    bool isSet() const { return fixed_.has_value(); }
    // The director's frame time; the system's clock moves by itself.
    void advance(double seconds)
    {
        if (fixed_)
            *fixed_ += seconds;
    }
    // now() as local time, under the process's time zone.
    std::tm localTime() const;

private:
    std::optional<double> fixed_;
};

}  // namespace engine
