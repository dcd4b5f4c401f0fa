#include "packages/framebase/HostStrings.h"

#include "host/Host.h"

namespace layer {

namespace {
constexpr std::string_view kResultGlobal = "ZZStringFromCPlus";
}

void getZZString(rt::Runtime& rt, std::string_view key, std::string_view section)
{
    rt.setGlobal(kResultGlobal, rt.host().getZZString(key, section));
}

std::string hostString(rt::Runtime& rt, std::string_view key, std::string_view section)
{
    getZZString(rt, key, section);
    const std::string* text = rt.global(kResultGlobal).text();
    return text ? *text : std::string();
}

}  // namespace layer
