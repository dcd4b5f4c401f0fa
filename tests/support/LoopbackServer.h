#pragma once
// An HTTP server on 127.0.0.1 that runs on a thread of its own.

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Set the handlers here before start().
    httplib::Server& routes() { return server_; }

    // Binds a free port and waits up to five seconds for the loop to run.
    [[nodiscard]] ::testing::AssertionResult start();
    // Stops the loop and joins its thread; later calls do nothing.
    void stop();

    int port() const { return port_; }
    std::string url(std::string_view path) const;

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> ended_{false};
    int port_ = 0;
};

}  // namespace testing_support
