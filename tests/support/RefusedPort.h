#pragma once
// A port on 127.0.0.1 that refuses connections: a bound socket that never
// listens, held until close() or destruction.

#include <gtest/gtest.h>

namespace testing_support {

class RefusedPort {
public:
    RefusedPort() = default;
    ~RefusedPort();
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    // Creates the socket and binds it to a free port.
    [[nodiscard]] ::testing::AssertionResult open();
    // Closes the socket; later calls do nothing.
    void close();

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
