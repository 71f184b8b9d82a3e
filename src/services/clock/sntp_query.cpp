#include "services/clock/sntp_query.h"

#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "services/clock/file_descriptor.h"

namespace duskrun {
namespace {

constexpr std::chrono::seconds kReplyTimeout{20};

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

std::system_error SystemFailure(const char* action) { return {errno, std::generic_category(), action}; }

AddressList Resolve(const TimeServerAddress& server) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &wanted, &found);
    if (status != 0) throw std::runtime_error("cannot find " + server.host + ": " + gai_strerror(status));
    return {found, freeaddrinfo};
}

}  // namespace

/// The worker's side of a query.
class SntpQuery::Exchange {
public:
    /// Asks each of the server's addresses in turn until one answers.
    SntpTime Run(const TimeServerAddress& server) {
        const AddressList addresses = Resolve(server);
        resolved_ = true;
        for (const addrinfo* address = addresses.get();; address = address->ai_next) {
            try {
                return Ask(*address);
            } catch (const std::exception&) {
                if (!address->ai_next || stopped_) throw;
            }
        }
    }

    void Stop() {
        stopped_ = true;
        eventfd_write(stopSignal_.Get(), 1);
    }

    bool HasResolved() const { return resolved_; }

private:
    SntpTime Ask(const addrinfo& address) {
        if (stopped_) throw std::runtime_error("the query was stopped");
        const FileDescriptor sock(socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!sock) throw SystemFailure("cannot open a socket");

        // A connected socket is handed only datagrams from that address and port, so no one else can set the clock.
        if (connect(sock.Get(), address.ai_addr, address.ai_addrlen) != 0) throw SystemFailure("cannot reach it");
        const SntpPacket request = MakeSntpRequest();
        if (send(sock.Get(), request.data(), request.size(), 0) < 0) throw SystemFailure("cannot send");

        const auto deadline = std::chrono::steady_clock::now() + kReplyTimeout;
        while (true) {
            WaitForDatagram(sock, deadline);
            SntpPacket reply{};
            const ssize_t size = recv(sock.Get(), reply.data(), reply.size(), 0);
            if (size < 0 && errno != EAGAIN) throw SystemFailure("cannot receive");
            if (size < 0) continue;
            if (size < std::ssize(reply)) {
                refusals_.Warn(fmt::format("it holds {} bytes, too few for a time", size));
                continue;
            }
            // A refused reply may be a stranger's, or an answer to an earlier request; the server's own may still come.
            if (const auto refusal = CheckSntpReply(request, reply)) {
                refusals_.Warn(*refusal);
                continue;
            }
            return *ReadSntpTransmitTime(reply);
        }
    }

    void WaitForDatagram(const FileDescriptor& sock, std::chrono::steady_clock::time_point deadline) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("no reply");
        std::array<pollfd, 2> watched{{{sock.Get(), POLLIN, 0}, {stopSignal_.Get(), POLLIN, 0}}};
        poll(watched.data(), watched.size(), static_cast<int>(left.count()));
        if (stopped_) throw std::runtime_error("the query was stopped");
    }

    FileDescriptor stopSignal_{eventfd(0, EFD_CLOEXEC)};
    RefusalWarnings refusals_{"A reply from the time server"};
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> resolved_ = false;
};

SntpQuery::SntpQuery(TimeServerAddress server) : exchange_(std::make_shared<Exchange>()) {
    std::packaged_task<SntpTime()> ask(
        [shared = exchange_, address = std::move(server)] { return shared->Run(address); });
    answer_ = ask.get_future();
    worker_ = std::thread(std::move(ask));
}

SntpQuery::~SntpQuery() {
    exchange_->Stop();
    // A name look-up cannot be interrupted and must not hold up quitting. That worker owns all it touches, and ends
    // as soon as the look-up does.
    if (exchange_->HasResolved() || !answer_.valid() || IsFinished()) {
        worker_.join();
    } else {
        worker_.detach();
    }
}

bool SntpQuery::IsFinished(std::chrono::milliseconds patience) const {
    return answer_.wait_for(patience) == std::future_status::ready;
}

SntpTime SntpQuery::TakeAnswer() { return answer_.get(); }

}  // namespace duskrun
