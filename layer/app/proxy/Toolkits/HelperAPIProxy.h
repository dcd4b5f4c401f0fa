#pragma once
// The help toolkit's proxy: fetches a help text from the hall's web server and
// announces each answer as HELP_API_RESP.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/proxy/Proxy.h"
#include "packages/framebase/UrlCoding.h"  // urlEncode, urlDecode
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class HelperAPIProxy : public Proxy {
public:
    static constexpr std::chrono::milliseconds kRequestTimeout{10000};
    static constexpr std::size_t kMaxResponseBytes = 1024 * 1024;
    static constexpr std::string_view kDefaultCategory = "nqdesk2";
    static constexpr int kServerPort = 9565;

    using Proxy::Proxy;
    std::string_view className() const override { return "HelperAPIProxy"; }

    // Starts one request; exactly one HELP_API_RESP {tag, result, content}
    // follows from the frame loop, unless this proxy is gone by then.
    // `subject` is a text or a number, `tag` a non-empty text, `category` a
    // text or nil ("nqdesk2"); anything else fails an assertion. A host value
    // "op" that is not a number fails as buildRequestURI_ does, and nothing
    // is sent.
    void requestHelperContent(const rt::Value& subject, const rt::Value& tag, const rt::Value& category = {});

    // "http://<http_ip>:<port>/help/helpapi.jsp?gameid=…&hallid=…&clientver=…&sp=…&op=…&subjectid=…&categoryid=…"
    // from the host's values; the text values are percent-encoded.
    std::string buildRequestURI_(const rt::Value& subject, const rt::Value& category = {}) const;

    // How long a request may take before it counts as failed.
    void setRequestTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds requestTimeout() const { return timeout_; }
    // The help server's port, 9565 unless changed.
    void setServerPort(int port) { port_ = port; }

private:
    std::chrono::milliseconds timeout_ = kRequestTimeout;
    int port_ = kServerPort;
};

// Module "app.proxy.Toolkits.HelperAPIProxy": the class definition.
rt::Value loadHelperAPIProxy(rt::Runtime& rt);

}  // namespace layer
