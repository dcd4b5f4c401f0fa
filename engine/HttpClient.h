#pragma once
// HTTP client over libcurl's multi interface. Transfers progress and complete
// only inside poll(), which the frame loop calls; callbacks run there. Only
// http and https addresses are fetched, and redirects are not followed: a 3xx
// is the answer.
//
// A callback must not destroy the client that runs it: poll() goes on with
// the client after each callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class ResponseType { Text, Bytes };
    std::string method = "GET";
    std::string url;
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    ResponseType responseType = ResponseType::Text;
    long timeoutMs = 10000;
    std::size_t maxBytes = 0;  // 0: no cap; a larger answer fails the request
};

struct HttpResponse {
    long status = 0;  // 0 when no answer arrived
    int readyState = 0;  // 4 once the transfer ended with an answer
    std::string body;  // text, or the raw bytes
    std::string error;  // why the transfer failed, empty otherwise
    bool succeeded() const { return error.empty() && status >= 200 && status <= 299; }
};

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId send(HttpRequest request, Callback callback);
    // Drops a transfer; its callback never runs.
    void cancel(RequestId id);
    // Advances transfers and runs the callbacks of the ones that ended.
    void poll();
    std::size_t pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
