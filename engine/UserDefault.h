#pragma once
// Key-value user defaults, persisted as JSON in the writable directory on every change.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class UserDefault {
public:
    explicit UserDefault(std::filesystem::path file);

    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    bool hasKey(std::string_view key) const;

    void setStringForKey(std::string_view key, std::string_view value);
    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);
    void setDoubleForKey(std::string_view key, double value);
    void deleteValueForKey(std::string_view key);

private:
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
