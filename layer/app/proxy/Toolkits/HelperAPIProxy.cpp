#include "app/proxy/Toolkits/HelperAPIProxy.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/event/HelpAPIEvent.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "host/Host.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kBadTag
    = "[assert failed]<HelperAPIProxy | requestHelperContent - tag must has value with string type";

// The number as a whole number, when it is one that fits.
std::optional<std::int64_t> whole(double n)
{
    constexpr double kLimit = 9.2e18;
    if (std::isfinite(n) && std::trunc(n) == n && std::fabs(n) < kLimit)
        return static_cast<std::int64_t>(n);
    return std::nullopt;
}

// The subject or category as query text: texts as they are, whole numbers in
// decimal, other numbers in their text form.
std::string queryText(const rt::Value& value, const char* what)
{
    if (const std::string* text = value.text())
        return *text;
    if (const std::int64_t* whole = value.integer())
        return std::to_string(*whole);
    if (value.isNumber()) {
        const auto n = whole(value.number());
        return n ? std::to_string(*n) : value.toString();
    }
    throw rt::AssertionError(std::string("<HelperAPIProxy | buildRequestURI_ - ") + what
                             + " must be a text or a number, got " + value.typeName());
}

}  // namespace

std::string HelperAPIProxy::buildRequestURI_(const rt::Value& subject, const rt::Value& category) const
{
    const zz::LuaDataBridge& bridge = rt_.host().dataBridge();
    const std::string opText = bridge.getStrValueByKey("op");
    // "op" is turned into a number, which the format writes as a whole one.
    const auto number = rt::toNumber(rt::Value(opText));
    const auto op = number ? whole(*number) : std::nullopt;
    if (!op)
        throw rt::AssertionError("<HelperAPIProxy | buildRequestURI_ - the host value op is not a number: "
                                 + engine::quoteForDump(opText));
    const std::string subjectText = queryText(subject, "subject");
    const std::string categoryText = category.isNil() ? std::string(kDefaultCategory) : queryText(category, "category");

    const std::string address
        = "http://" + bridge.getStrValueByKey("http_ip") + ":" + std::to_string(port_) + "/help/helpapi.jsp";
    return formatText("%s?gameid=%d&hallid=%d&clientver=%s&sp=%d&op=%d&subjectid=%s&categoryid=%s", address,
                      bridge.getGameId(), bridge.getGameHallId(), urlEncode(bridge.getStrValueByKey("game_version")),
                      bridge.getSp(), *op, urlEncode(subjectText), urlEncode(categoryText));
}

void HelperAPIProxy::requestHelperContent(const rt::Value& subject, const rt::Value& tag, const rt::Value& category)
{
    const std::string* tagText = tag.text();
    rt::check(tagText && !tagText->empty(), kBadTag);

    engine::HttpRequest request;
    request.method = "GET";
    request.url = buildRequestURI_(subject, category);
    request.responseType = engine::HttpRequest::ResponseType::Text;
    request.timeoutMs = static_cast<long>(timeout_.count());
    request.maxBytes = kMaxResponseBytes;

    // The completion may come after the proxy is gone; it then does nothing.
    std::weak_ptr<HelperAPIProxy> self = std::static_pointer_cast<HelperAPIProxy>(shared_from_this());
    rt_.engine().http().send(std::move(request), [self, tag = *tagText](const engine::HttpResponse& response) {
        auto proxy = self.lock();
        if (!proxy)
            return;
        const bool ok
            = response.error.empty() && response.readyState == 4 && response.status >= 200 && response.status <= 206;
        auto record = rt::Table::make();
        record->set("tag", tag);
        record->set("result", ok);
        record->set("content", ok ? urlDecode(response.body) : std::string());
        proxy->dispatchEvent(HelpAPIEvents::HELP_API_RESP, {rt::Value(record)});
    });
}

rt::Value loadHelperAPIProxy(rt::Runtime& rt)
{
    rt.require("app.event.HelpAPIEvent");
    return defineComponent<HelperAPIProxy, Proxy>("HelperAPIProxy");
}

}  // namespace layer
