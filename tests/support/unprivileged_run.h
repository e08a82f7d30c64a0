// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace darvelio::testing {

// What work gave when run as another user, or why it did not.
struct UnprivilegedRun {
    enum class Outcome {
        Ran,             // text is work's result
        NotPermitted,    // the privileges could not be dropped; text says why
        Failed,          // work threw, or the child ended otherwise; text says how
    };
    Outcome outcome = Outcome::Failed;
    std::string text;
};

// Runs work in a child process as the user and group nobody (65534) without
// supplementary groups, where file permissions hold as for any user who isn't root.
// The child does nothing else: it drops its privileges, checks that it can still enter
// directory, runs work, hands its result back through a pipe and ends with _exit.
UnprivilegedRun RunAsNobody(const std::string& directory, const std::function<std::string()>& work);

}  // namespace darvelio::testing
