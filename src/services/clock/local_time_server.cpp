#include "services/clock/local_time_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

namespace duskrun {

LocalTimeServer::LocalTimeServer() : sock_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (!sock_ || bind(sock_.Get(), generic, size) != 0 || getsockname(sock_.Get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start the local time server");
    }
    address_ = {"127.0.0.1", ntohs(local.sin_port)};
}

bool LocalTimeServer::AnswerOne(SntpTime now, std::chrono::milliseconds patience) {
    pollfd watched{sock_.Get(), POLLIN, 0};
    while (poll(&watched, 1, static_cast<int>(patience.count())) < 0 && errno == EINTR) continue;

    SntpPacket request{};
    sockaddr_in client{};
    socklen_t size = sizeof client;
    auto* generic = reinterpret_cast<sockaddr*>(&client);
    if (recvfrom(sock_.Get(), request.data(), request.size(), 0, generic, &size) < std::ssize(request)) return false;

    const SntpPacket reply = MakeSntpReply(now, request);
    return sendto(sock_.Get(), reply.data(), reply.size(), 0, generic, size) == std::ssize(reply);
}

}  // namespace duskrun
