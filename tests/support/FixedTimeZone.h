#pragma once
// Sets the process's time zone for as long as it lives, then restores it.

#include <ctime>

#include "support/EnvironmentVariable.h"

namespace testing_support {

class FixedTimeZone {
public:
    // A POSIX zone without daylight saving, eight hours east of UTC.
    explicit FixedTimeZone(const char* zone = "CST-8") : zone_("TZ", zone) { ::tzset(); }
    ~FixedTimeZone()
    {
        zone_.restore();
        ::tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    EnvironmentVariable zone_;
};

}  // namespace testing_support
