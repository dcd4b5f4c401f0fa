/*
 * Runs HTTP requests without blocking, on one libcurl multi handle. Sending builds a transfer and
 * hands its easy handle to the multi handle; polling drives libcurl, moves ended transfers into a
 * completion queue and then runs their callbacks in queue order. A request that fails while being
 * set up enters the same queue, so its callback also runs from a poll and not inside the send. No
 * lock guards the maps and queues, so calls on one client must not overlap between threads.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

constexpr const char* kTooLarge = "response too large";

void globalInit()
{
    // Process-wide library set-up; never undone while the process runs.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Impl {
    // libcurl keeps raw pointers to this object and its body, so it must stay at one address until
    // its easy handle is gone; the map therefore holds it by unique_ptr.
    struct Transfer {
        RequestId id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string requestBody;  // kept alive for CURLOPT_POSTFIELDS
        std::string responseBody;
        std::size_t maxBytes = 0;
        bool tooLarge = false;
        Callback callback;

        // The easy handle goes first because it still refers to the header list. Either may be
        // null when send() gave up early.
        ~Transfer()
        {
            if (easy) {
                curl_easy_cleanup(easy);
            }
            if (headers) {
                curl_slist_free_all(headers);
            }
        }
    };

    // A transfer that ended but whose callback has not run yet.
    struct Completed {
        RequestId id;
        HttpResponse response;
        Callback callback;
        std::uint64_t seq;  // order of queueing
    };

    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // The chunk that would pass the cap is dropped whole: with a cap of 100 and 60 bytes held,
        // a chunk of 50 aborts and the 60 stay. Returning fewer bytes than offered is how libcurl
        // is told to stop.
        if (t->maxBytes != 0 && t->responseBody.size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        t->responseBody.append(data, n);
        return n;
    }

    Impl()
    {
        globalInit();
        multi = curl_multi_init();
        if (!multi) {
            throw std::runtime_error("curl_multi_init failed");
        }
    }

    ~Impl()
    {
        // Easy handles leave the multi handle before they are cleaned up, and the multi handle
        // goes last. Callbacks still outstanding are dropped without running.
        for (auto& [id, t] : transfers) {
            curl_multi_remove_handle(multi, t->easy);
        }
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Detaches a finished transfer from the multi handle and queues its callback.
    void finish(Transfer& t, CURLcode result)
    {
        HttpResponse response;
        long status = 0;
        // Must be read while the easy handle lives. A transfer that breaks off after the headers
        // keeps its status, so a response can carry 200 and an error together.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        response.readyState = status > 0 ? 4 : 0;
        if (result != CURLE_OK) {
            // The cap is hit in two ways, by the declared length or by the bytes counted in
            // onWrite; both give the same text. A failed transfer's partial body is not passed on.
            response.error = (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) ? kTooLarge : curl_easy_strerror(result);
        } else {
            response.body = std::move(t.responseBody);
        }
        curl_multi_remove_handle(multi, t.easy);
        // Takes the callback out of the transfer, which the caller must then erase; the id is from
        // here on found only in the queue.
        completed.push_back(Completed{t.id, std::move(response), std::move(t.callback), nextSeq++});
    }

    CURLM* multi = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers;
    std::deque<Completed> completed;
    std::uint64_t nextSeq = 0;
    RequestId nextId = 1;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback)
{
    auto t = std::make_unique<Impl::Transfer>();
    t->id = impl_->nextId++;
    t->callback = std::move(callback);
    t->maxBytes = request.maxBytes;
    t->requestBody = std::move(request.body);
    const RequestId id = t->id;

    // Queues a response with status 0 and the reason, for a later poll() to deliver. The transfer
    // was not put in the map, so it is freed when send() returns.
    auto failEarly = [&](const char* why) {
        HttpResponse response;
        response.error = why;
        impl_->completed.push_back(Impl::Completed{id, std::move(response), std::move(t->callback), impl_->nextSeq++});
        return id;
    };

    t->easy = curl_easy_init();
    if (!t->easy) {
        return failEarly("curl_easy_init failed");
    }
    CURL* easy = t->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // HTTP and HTTPS only, and a redirect is an answer like any other.
    if (curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        // A libcurl that does not accept the option fails the request rather than run it with the
        // library's wider default set of protocols.
        return failEarly("cannot restrict the protocols");
    }
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(t.get()));
    // The first limit spans the whole transfer, connecting included. Zero or less leaves libcurl's
    // defaults in place.
    if (request.timeoutMs > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    }
    if (t->maxBytes != 0) {
        // Refuses an answer by its declared length before the body is read; onWrite catches those
        // that declare none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    }

    const bool withBody = !t->requestBody.empty();
    auto setBody = [&] {
        // The explicit size lets a body hold NUL bytes and makes an empty POST send zero bytes.
        // libcurl does not copy the data, hence the copy kept in the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->requestBody.data());
    };
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        setBody();
    } else if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // With a body, libcurl prepares a POST and this replaces only the verb, so PUT goes out as
        // PUT. GET and HEAD above ignore any body.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (withBody) {
            setBody();
        }
    }

    for (const std::string& header : request.headers) {
        // On failure the old list is untouched and still owned by the transfer, whose destructor
        // frees it.
        curl_slist* grown = curl_slist_append(t->headers, header.c_str());
        if (!grown) {
            return failEarly("out of memory");
        }
        t->headers = grown;
    }
    if (t->headers) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    }

    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        return failEarly("curl_multi_add_handle failed");
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl
    // above stay valid.
    impl_->transfers.emplace(id, std::move(t));
    return id;
}

void HttpClient::cancel(RequestId id)
{
    // An id is either still in transfer or ended and waiting for its callback, so both places are
    // searched. An unknown or already delivered id changes nothing.
    auto it = impl_->transfers.find(id);
    if (it != impl_->transfers.end()) {
        curl_multi_remove_handle(impl_->multi, it->second->easy);
        impl_->transfers.erase(it);
        return;
    }
    std::erase_if(impl_->completed, [id](const Impl::Completed& c) { return c.id == id; });
}

void HttpClient::poll()
{
    Impl& impl = *impl_;
    if (!impl.transfers.empty()) {
        int running = 0;
        curl_multi_perform(impl.multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl.multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* t = reinterpret_cast<Impl::Transfer*>(priv);
            // Copied out now, because the message is no longer valid once finish() removes the
            // handle.
            const CURLcode result = msg->data.result;
            if (!t) {
                continue;
            }
            auto it = impl.transfers.find(t->id);
            if (it == impl.transfers.end()) {
                continue;
            }
            impl.finish(*t, result);
            // Erased last, since finish() works on the transfer that this destroys.
            impl.transfers.erase(it);
        }
    }
    // Only completions queued before the drain run now; those queued by the
    // callbacks (a retry that fails early) wait for the next poll. Each leaves
    // the queue before its callback runs, so a callback may send, cancel or
    // throw; what is left is delivered by the next poll.
    const std::uint64_t end = impl.nextSeq;
    // With entries 5 and 6 queued, end is 7; a request that fails early inside a callback gets
    // number 7 and stays queued.
    while (!impl.completed.empty() && impl.completed.front().seq < end) {
        Impl::Completed done = std::move(impl.completed.front());
        impl.completed.pop_front();
        if (done.callback) {
            done.callback(done.response);
        }
    }
}

// Counts ended transfers whose callbacks have not run; a callback no longer sees its own request
// in the count.
std::size_t HttpClient::pending() const { return impl_->transfers.size() + impl_->completed.size(); }

}  // namespace engine
