#include "app/utilities/JsonDecorator.h"

#include <exception>
#include <string>

#include "host/Host.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "cjson";

template <class F>
std::pair<bool, rt::Value> guarded(F&& run)
{
    try {
        return {true, run()};
    } catch (const std::exception& error) {
        return {false, std::string(error.what())};
    }
}

}  // namespace

JsonDecorator::JsonDecorator(rt::Runtime& rt)
{
    rt.require("app.utilities.JsonDecorator");
    codec_ = rt.globalObject<zz::JsonCodec>(kGlobal);
    check(codec_ != nullptr, "JsonDecorator", "ctor", "the global cjson is not a JSON codec");
}

std::pair<bool, rt::Value> JsonDecorator::decode(std::string_view text) const
{
    return guarded([&] { return codec_->decode(text); });
}

std::pair<bool, rt::Value> JsonDecorator::encode(const rt::Value& value) const
{
    return guarded([&] { return rt::Value(codec_->encode(value)); });
}

rt::Value loadJsonDecorator(rt::Runtime& rt)
{
    if (!rt.hasGlobal(kGlobal))
        rt.setGlobal(kGlobal, rt.host().luaopen_cjson());
    return {};
}

}  // namespace layer
