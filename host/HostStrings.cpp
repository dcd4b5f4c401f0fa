/*
 * Keeps texts under a pair of section and key, so one key can have a different text in each
 * section.
 */
#include "host/HostStrings.h"

namespace zz {

void HostStrings::set(std::string_view section, std::string_view key, std::string_view text)
{
    texts_[{std::string(section), std::string(key)}] = std::string(text);
}

std::string HostStrings::get(std::string_view key, std::string_view section) const
{
    // The arguments come key first, but the pair is stored section first.
    const auto it = texts_.find(std::pair<std::string, std::string>(section, key));
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace zz
