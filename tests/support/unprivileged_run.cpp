// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/unprivileged_run.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace darvelio::testing {

namespace {

// Used both as the user id and as the group id.
constexpr uid_t kNobody = 65534;

// The child's report: one tag byte, then the text.
constexpr char kRan = 'R';
constexpr char kNotPermitted = 'P';
constexpr char kFailed = 'F';

std::string SystemError(const char* call)
{
    return std::string(call) + ": " + std::strerror(errno);
}

// Groups are dropped before the user id because, once it is no longer root, setgroups and setgid
// would fail. Returns an empty string on success, otherwise the failing call and its strerror
// text.
std::string DropPrivileges(const std::string& directory)
{
    if (setgroups(0, nullptr) != 0)
        return SystemError("setgroups(0, NULL)");
    if (setgid(kNobody) != 0)
        return SystemError("setgid(65534)");
    if (setuid(kNobody) != 0)
        return SystemError("setuid(65534)");
    if (access(directory.c_str(), X_OK) != 0)
        return SystemError(("nobody cannot enter " + directory).c_str());
    return "";
}

// Continues after partial writes and retries on EINTR; any other failure ends it quietly, leaving
// the parent with a shorter report.
void WriteAll(int descriptor, const std::string& bytes)
{
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t got = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        written += static_cast<std::size_t>(got);
    }
}

// Runs in the forked child. The result goes only into the tag byte, since the exit status is
// always 0; _exit skips the atexit handlers and static destructors copied from the parent.
[[noreturn]] void RunChild(int descriptor, const std::string& directory, const std::function<std::string()>& work)
{
    std::string report;
    if (const std::string problem = DropPrivileges(directory); !problem.empty()) {
        report = kNotPermitted + problem;
    } else {
        try {
            report = kRan + work();
        } catch (const std::exception& error) {
            report = kFailed + std::string("the work threw: ") + error.what();
        }
    }
    WriteAll(descriptor, report);
    _exit(0);
}

// Reads until end of file, which comes only once every write end of the pipe is closed: the
// parent's copy is closed first and the child's when it exits.
std::string ReadAll(int descriptor)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

UnprivilegedRun RunAsNobody(const std::string& directory, const std::function<std::string()>& work)
{
    using Outcome = UnprivilegedRun::Outcome;
    int ends[2];
    if (pipe(ends) != 0)
        return {Outcome::Failed, SystemError("pipe")};
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return {Outcome::Failed, SystemError("fork")};
    }
    if (child == 0) {
        close(ends[0]);
        RunChild(ends[1], directory, work);
    }
    // The report is read completely before waitpid, so a child with a large report never blocks on
    // a full pipe while the parent waits for it.
    close(ends[1]);
    const std::string report = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal, or one that could not write its report, ends up here.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty())
        return {Outcome::Failed, "the child process ended abnormally (wait status " + std::to_string(status) + ")"};
    // Any tag other than the two known ones counts as Failed; the text after the tag byte is
    // returned as it is.
    const Outcome outcome = report.front() == kRan ? Outcome::Ran
                            : report.front() == kNotPermitted ? Outcome::NotPermitted
                                                              : Outcome::Failed;
    return {outcome, report.substr(1)};
}

}  // namespace darvelio::testing
