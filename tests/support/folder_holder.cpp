/*
 * Forks a child that takes an exclusive lock on the folder's lock file and then sleeps, while the
 * constructor waits on a pipe for its one-byte answer.
 */
#include "support/folder_holder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "engine/core/folder_lock.h"

namespace duskrun {

FolderHolder::FolderHolder(const std::filesystem::path& folder) {
    // Built before the fork, because allocating memory in the child could deadlock there.
    const std::string lockFile = (folder / FolderLock::kFileName).string();
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for the holder");
    pid_ = fork();
    if (pid_ == 0) {
        // Only calls that are safe between a fork and an exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int file = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const char held = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1 || held != 'y') _exit(1);
        while (true) pause();
    }
    // With this end closed, a child that dies without answering gives end of file instead of an
    // endless read.
    close(ready[1]);
    char held = 'n';
    const bool answered = pid_ > 0 && read(ready[0], &held, 1) == 1;
    close(ready[0]);
    if (!answered || held != 'y') {
        Kill();
        throw std::runtime_error("The holder could not take " + lockFile);
    }
}

void FolderHolder::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Once the child is reaped its descriptors are closed, so the lock is free when Kill returns.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace duskrun
