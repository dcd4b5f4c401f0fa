/*
 * Reserves a loopback port by binding a TCP socket without listening on it, so connections are
 * refused while the socket is held.
 */
#include "support/RefusedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

RefusedPort::~RefusedPort() { close(); }

::testing::AssertionResult RefusedPort::open()
{
    // Opening again first gives up the socket of an earlier call.
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0)
        return ::testing::AssertionFailure() << "no socket could be created";
    // The zeroed port lets the system choose a free one, which getsockname reads back below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return ::testing::AssertionFailure() << "the socket could not be bound on 127.0.0.1";
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return ::testing::AssertionFailure() << "the bound port could not be read";
    port_ = ntohs(addr.sin_port);
    return ::testing::AssertionSuccess();
}

void RefusedPort::close()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace testing_support
