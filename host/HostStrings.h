#pragma once
// The host's texts, by section and key (the host's `getZZString`).

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace zz {

class HostStrings {
public:
    void set(std::string_view section, std::string_view key, std::string_view text);
    // Empty text for an unknown section or key.
    std::string get(std::string_view key, std::string_view section) const;
    void clear() { texts_.clear(); }

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> texts_;
};

}  // namespace zz
