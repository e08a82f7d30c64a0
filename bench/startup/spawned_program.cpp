// SPDX-License-Identifier: GPL-3.0-or-later
#include "spawned_program.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace darvelio::bench {

namespace {

[[noreturn]] void ThrowSystemError(const char* what, int error)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(error));
}

}  // namespace

SpawnedProgram::SpawnedProgram(char* const argv[])
{
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of the child, except the copy the dup2 action below makes
    // on descriptor 2.
    if (pipe2(fds, O_CLOEXEC) != 0)
        ThrowSystemError("pipe", errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end, so read returns 0 once the child's standard error closes;
    // with this end still open, errorClosed_ would never be set.
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        ThrowSystemError(argv[0], error);
    }
    errorPipe_ = fds[0];
    // Non-blocking, so ReadLines stops at EAGAIN instead of waiting for more output.
    fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
}

SpawnedProgram::~SpawnedProgram()
{
    // Only reached running when the measurement failed half-way.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Reaps the killed child so that no zombie stays behind.
        waitpid(pid_, nullptr, 0);
    }
    close(errorPipe_);
}

std::vector<std::string> SpawnedProgram::ReadLines()
{
    char buffer[4096];
    for (;;) {
        // Drains everything readable now: EINTR retries, EAGAIN ends the pass, and 0 marks the end
        // of the stream.
        const ssize_t got = read(errorPipe_, buffer, sizeof buffer);
        if (got > 0) {
            pending_.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0)
            errorClosed_ = true;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN)
            ThrowSystemError("read", errno);
        break;
    }
    std::vector<std::string> lines;
    // A tail without its newline stays in pending_ for a later call; "ab\ncd" gives {"ab"} and
    // keeps "cd".
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        lines.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    return lines;
}

ProgramEnd SpawnedProgram::Stop()
{
    ProgramEnd end;
    rusage usage{};
    // Returns true only once the child has been reaped; under WNOHANG, wait4 gives 0 while it
    // still runs.
    const auto waitFor = [&](int options) {
        pid_t waited;
        do
            waited = wait4(pid_, &end.waitStatus, options, &usage);
        while (waited < 0 && errno == EINTR);
        if (waited < 0)
            ThrowSystemError("wait4", errno);
        return waited == pid_;
    };

    bool ended = waitFor(WNOHANG);
    if (!ended) {
        end.endedByStop = true;
        kill(pid_, SIGTERM);
        // Fifty tries of 100 ms give SIGTERM five seconds.
        for (int tries = 0; tries < 50 && !ended; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ended = waitFor(WNOHANG);
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            waitFor(0);
        }
    }
    // Marks the child as reaped so the destructor sends no kill.
    pid_ = -1;
    end.peakRssKib = usage.ru_maxrss;
    // User plus system time; for example, 1 s and 500000 µs make 1500 ms.
    for (const timeval& time : {usage.ru_utime, usage.ru_stime})
        end.cpuMilliseconds += static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    return end;
}

bool ProgramEnd::EndedWell() const
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus) == 0;
    const int signal = WTERMSIG(waitStatus);
    // A death by signal counts as well only when Stop sent that signal.
    return endedByStop && (signal == SIGTERM || signal == SIGKILL);
}

}  // namespace darvelio::bench
