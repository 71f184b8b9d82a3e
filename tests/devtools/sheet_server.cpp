/*
 * Answers each connection on one worker thread: accept it, read one request, send the bytes stored
 * for its target, and take the next. The port is known before the worker starts, so Address is
 * right once the constructor returns.
 */
#include "sheet_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <sstream>
#include <system_error>

namespace duskrun {

SheetServer::SheetServer(std::map<std::string, std::string> answers)
    : answers_(std::move(answers)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks a free one and getsockname reads it back.
    if (bind(listener_.Get(), generic, size) != 0 || listen(listener_.Get(), SOMAXCONN) != 0 ||
        getsockname(listener_.Get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "listening on loopback");
    }
    port_ = ntohs(address.sin_port);
    worker_ = std::jthread([this] {
        while (const FileDescriptor connection{accept(listener_.Get(), nullptr, nullptr)}) Answer(connection.Get());
    });
}

// Ends the accept that the worker blocks in. Otherwise joining the thread, which its jthread does
// on destruction, would never return.
SheetServer::~SheetServer() { shutdown(listener_.Get(), SHUT_RDWR); }

std::string SheetServer::Ok(const std::string& body, const std::string& type) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", type, body.size(), body);
}

void SheetServer::Answer(int connection) const {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) request += byte;
    std::string method, target;
    std::istringstream(request) >> method >> target;

    const auto found = answers_.find(target);
    const std::string answer =
        found != answers_.end() ? found->second : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace duskrun
