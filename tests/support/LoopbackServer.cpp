#include "support/LoopbackServer.h"

#include <chrono>

namespace testing_support {

LoopbackServer::~LoopbackServer() { stop(); }

::testing::AssertionResult LoopbackServer::start()
{
    // One request per connection, so stop() need not wait for an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        return ::testing::AssertionFailure() << "no port could be bound on 127.0.0.1";
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        ended_ = true;
    });
    // stop() is lost on a server whose loop has not started yet.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && !ended_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (server_.is_running())
        return ::testing::AssertionSuccess();
    if (ended_)
        return ::testing::AssertionFailure() << "the server on port " << port_ << " stopped before it ran";
    return ::testing::AssertionFailure() << "the server on port " << port_ << " was not running after 5 s";
}

void LoopbackServer::stop()
{
    if (!thread_.joinable())
        return;
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace testing_support
