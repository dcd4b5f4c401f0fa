#pragma once
// The device clock: it starts at the system's time when made (or at a time
// set by hand) and from then on moves only with the frames the director runs,
// so countdowns are reproducible.

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    Clock() : start_(systemTime()) {}

    // Whole seconds since the epoch.
    std::int64_t now() const;
    // From now on the clock reads `epochSeconds`, moved by every later advance.
    void set(std::int64_t epochSeconds)
    {
        start_ = epochSeconds;
        elapsed_ = 0;
    }
    // The director's frame time.
    void advance(double seconds) { elapsed_ += seconds; }
    // now() as local time, under the process's time zone.
    std::tm localTime() const;

    // The system's time, in whole seconds since the epoch.
    static std::int64_t systemTime();

private:
    std::int64_t start_;
    // Kept apart from the start: added to a count of seconds since 1970, a
    // frame's time would lose its last bits and a second of frames fall short.
    double elapsed_ = 0;
};

}  // namespace engine
