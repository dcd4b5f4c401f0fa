#pragma once
// Sets the process's time zone for as long as it lives, then restores it.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

class FixedTimeZone {
public:
    // A POSIX zone without daylight saving, eight hours east of UTC.
    explicit FixedTimeZone(const char* zone = "CST-8")
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~FixedTimeZone()
    {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace testing_support
