#pragma once
// Sets an environment variable of the process (or unsets it, for a null
// value) until restored, at the latest when it goes.

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable() { restore(); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void restore()
    {
        if (restored_)
            return;
        restored_ = true;
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
    bool restored_ = false;
};

}  // namespace testing_support
