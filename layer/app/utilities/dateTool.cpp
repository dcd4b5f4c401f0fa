#include "app/utilities/dateTool.h"

#include <ctime>
#include <memory>
#include <vector>

#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "dateTool";
constexpr double kSecondsPerDay = 60 * 60 * 24;

}  // namespace

std::pair<double, double> dateTool::getDifferDay(const engine::Clock& clock, const rt::Value& time)
{
    if (!time.isNumber())
        throw rt::AssertionError("type error");
    const double seconds = static_cast<double>(clock.now()) - time.number();
    return {seconds / kSecondsPerDay, seconds};
}

std::string dateTool::secondToDate(std::int64_t time, std::string_view format)
{
    const auto t = static_cast<std::time_t>(time);
    std::tm local{};
    if (format.empty() || !localtime_r(&t, &local))
        return {};
    const std::string fmt(format);
    // No conversion writes more than a few dozen bytes, so this buffer is
    // never too small and a result of 0 means empty text.
    std::vector<char> buf(64 * (fmt.size() + 1));
    const std::size_t n = std::strftime(buf.data(), buf.size(), fmt.c_str(), &local);
    return std::string(buf.data(), n);
}

rt::Value loadDateTool(rt::Runtime& rt)
{
    publishOnce<dateTool>(rt, kGlobal);
    return {};
}

}  // namespace layer
