#pragma once
// Key-value user defaults, persisted as JSON in the writable directory on every change.
//
// The file is one object from key to text. A text that is not UTF-8 is stored
// as an object of one member, {"hex": "c3ff"}: its bytes in lowercase
// hexadecimal, two digits each, so every value reads back byte for byte.
// Entries whose keys are not UTF-8 are one member's list of [key, value]
// pairs, the key stored the same way ([{"hex": "ff"}, "text"]), under a name
// that no other key takes ("keys that are not UTF-8"); so every key reads
// back byte for byte too. Numbers and booleans in the file read as their JSON
// text.
//
// A file that does not read (it does not open, is not JSON or not an object)
// is renamed aside, to the first free name of its own name and ".unread-N"
// ("UserDefault.json.unread-1"), with one console line naming it; the
// defaults then start empty. When it cannot be renamed, it stays and this
// instance saves nothing. A save writes a temporary file, flushes it to disk
// and renames it over the old one, so the file always holds one whole save.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Console.h"

namespace engine {

class UserDefault {
public:
    UserDefault(std::filesystem::path file, const Console& console);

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
    bool load();
    void keepAside();
    void save() const;

    std::filesystem::path file_;
    const Console& console_;
    std::map<std::string, std::string, std::less<>> values_;
    bool saving_ = true;  // false while an unread file could not be kept aside
};

}  // namespace engine
