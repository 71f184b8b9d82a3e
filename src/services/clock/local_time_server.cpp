/*
 * Runs both ends of a time exchange over loopback UDP. The client binds its own port, connects to
 * the server and then has the server bind itself to that port, so all of this must be done before
 * the first request. After that, a request is sent, the server's owner has it answered, and the
 * client collects the reply. Both sockets are non-blocking, and both sides drop unfit datagrams
 * with a warning and go on to the next.
 */
#include "services/clock/local_time_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace duskrun {
namespace {

constexpr int kModeClient = 3;

// Reads errno, so it must be called before anything else that could overwrite the failed call's
// value.
std::system_error SystemFailure(const char* action) { return {errno, std::generic_category(), action}; }

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

/// A non-blocking UDP socket on a free loopback port, and that port.
std::uint16_t BindToLoopback(const FileDescriptor& sock) {
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    sockaddr_in local = Loopback(0);
    socklen_t size = sizeof local;
    if (!sock || bind(sock.Get(), Generic(local), size) != 0 || getsockname(sock.Get(), Generic(local), &size) != 0) {
        throw SystemFailure("cannot open a loopback socket for the local time server");
    }
    return ntohs(local.sin_port);
}

int NewSocket() { return socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

}  // namespace

LocalTimeServer::LocalTimeServer() : sock_(NewSocket()) { address_ = {"127.0.0.1", BindToLoopback(sock_)}; }

void LocalTimeServer::AnswerOnly(std::uint16_t clientPort) {
    // Once connected, the socket is handed nothing more from anyone else. What came before is dropped now: a queue
    // full of it would leave no room for the client's request.
    sockaddr_in client = Loopback(clientPort);
    if (connect(sock_.Get(), Generic(client), sizeof client) != 0) throw SystemFailure("cannot reach the game");
    clientPort_ = clientPort;
    SntpPacket stray{};
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    // The socket does not block, so the loop ends once the queue is empty and recvfrom fails with
    // EAGAIN. An interrupted call is simply tried again.
    while (recvfrom(sock_.Get(), stray.data(), stray.size(), 0, Generic(sender), &size) >= 0 || errno == EINTR) {
        refusals_.Warn(
            fmt::format("it comes from {}:{}, not from the game", inet_ntoa(sender.sin_addr), ntohs(sender.sin_port)));
        // The call overwrites the size with the length of the sender's address, so it is restored
        // for the next round.
        size = sizeof sender;
    }
}

bool LocalTimeServer::AnswerOne(SntpTime now, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on waits of 0. Once the
        // deadline has passed the wait is 0, yet a request that is already queued is still found.
        // A patience of 0 is therefore a plain check without waiting.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{sock_.Get(), POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;

        SntpPacket request{};
        sockaddr_in client{};
        socklen_t size = sizeof client;
        const ssize_t length = recvfrom(sock_.Get(), request.data(), request.size(), 0, Generic(client), &size);
        // A failure here is a one-time report, such as that a reply found no one to take it.
        if (length < 0) continue;
        // Until AnswerOnly has been called there is no client port, and a request from any sender
        // is answered.
        if (clientPort_ &&
            (client.sin_addr.s_addr != htonl(INADDR_LOOPBACK) || ntohs(client.sin_port) != *clientPort_)) {
            refusals_.Warn(fmt::format("it comes from {}:{}, not from the game", inet_ntoa(client.sin_addr),
                                       ntohs(client.sin_port)));
            continue;
        }
        // A datagram longer than 48 bytes is cut to the buffer and passes here; only shorter ones
        // are refused.
        if (length < std::ssize(request)) {
            refusals_.Warn(fmt::format("it holds {} bytes, too few for a request", length));
            continue;
        }
        if ((request[0] & 0x07) != kModeClient) {
            refusals_.Warn(fmt::format("it is in mode {}, not a client's", request[0] & 0x07));
            continue;
        }
        const SntpPacket reply = MakeSntpReply(now, request);
        return sendto(sock_.Get(), reply.data(), reply.size(), 0, Generic(client), size) == std::ssize(reply);
    }
}

// Takes the server over: its answers go to this client's port from here on, and no longer to that
// of an earlier client.
LocalTimeClient::LocalTimeClient(LocalTimeServer& server) : sock_(NewSocket()) {
    const std::uint16_t port = BindToLoopback(sock_);
    // Connected, the socket takes datagrams from the server's port alone.
    sockaddr_in address = Loopback(server.Address().port);
    if (connect(sock_.Get(), Generic(address), sizeof address) != 0) throw SystemFailure("cannot reach it");
    server.AnswerOnly(port);
}

// The new request replaces the stored one, and with it the nonce that replies are checked against.
// If sending fails nothing is stored, so IsWaiting is false.
void LocalTimeClient::Ask() {
    request_ = MakeSntpRequest();
    if (send(sock_.Get(), request_->data(), request_->size(), 0) != std::ssize(*request_)) {
        request_.reset();
        throw SystemFailure("cannot send");
    }
}

// An empty queue leaves the request pending for a later call, while a receive error ends it.
// Refused replies are skipped within the same call, so a good one queued behind them is still
// found. With no request pending the socket is not read at all.
std::optional<SntpTime> LocalTimeClient::TakeAnswer() {
    while (request_) {
        SntpPacket reply{};
        const ssize_t size = recv(sock_.Get(), reply.data(), reply.size(), 0);
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
        if (size < 0 && errno != EINTR) {
            const std::system_error failure = SystemFailure("cannot receive");
            request_.reset();
            throw failure;
        }
        if (size < 0) continue;
        if (size < std::ssize(reply)) {
            refusals_.Warn(fmt::format("it holds {} bytes, too few for a time", size));
            continue;
        }
        // Among them the answers to earlier requests, which are out of date.
        if (const auto refusal = CheckSntpReply(*request_, reply)) {
            refusals_.Warn(*refusal);
            continue;
        }
        // Ends the wait, so a second copy of the same reply is not taken. The check above has made
        // sure that the transmit time can be read.
        request_.reset();
        return ReadSntpTransmitTime(reply);
    }
    return std::nullopt;
}

}  // namespace duskrun
