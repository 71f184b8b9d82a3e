/*
 * Starts chronyd as a child process on a loopback port and holds the constructor until a real SNTP
 * query gets a time from it. The whole configuration is passed as arguments, and the pid file lies
 * in the object's own temporary folder. Stop ends the child, both from the destructor and after a
 * failed start.
 */
#include "chrony_server.h"

#include <fmt/format.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/paths.h"
#include "services/clock/sntp_query.h"

namespace duskrun {
namespace {

using namespace std::chrono_literals;

// A probe waits up to 500 ms and is followed by a 50 ms pause, so giving up takes at most about
// 110 seconds.
constexpr int kMostProbes = 200;

// A refused reply or a failed query throws, which here just means that the server is not ready
// yet.
bool Answers(std::uint16_t port) {
    SntpQuery probe({"127.0.0.1", port});
    try {
        return probe.IsFinished(500ms) && probe.TakeAnswer() > SntpTime::zero();
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

std::filesystem::path ChronyServer::Program() { return Paths::Program().parent_path() / "chrony/usr/sbin/chronyd"; }

ChronyServer::ChronyServer(std::uint16_t port) {
    const passwd* user = getpwuid(getuid());
    std::vector<std::string> words{Program(),
                                   "-x",
                                   "-d",
                                   "-U",
                                   "-u",
                                   user ? user->pw_name : "root",
                                   fmt::format("port {}", port),
                                   "local stratum 8",
                                   "allow 127.0.0.1",
                                   "bindaddress 127.0.0.1",
                                   "bindaddress ::1",
                                   "cmdport 0",
                                   "bindcmdaddress /",
                                   fmt::format("pidfile {}/chronyd.pid", folder_.Path().string())};
    std::vector<char*> arguments;
    // The pointers lead into the strings, so words must not change from here until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&process_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + words[0] + "; ./run-tests unpacks it there");
    }

    for (int probe = 0; probe < kMostProbes; ++probe) {
        if (Answers(port)) return;
        std::this_thread::sleep_for(50ms);
    }
    // The destructor does not run when a constructor throws, so the child has to be ended here.
    Stop();
    throw std::runtime_error("chronyd does not answer");
}

void ChronyServer::Stop() const {
    kill(process_, SIGTERM);
    // Waiting reaps the child, so its port is free once Stop returns.
    waitpid(process_, nullptr, 0);
}

}  // namespace duskrun
