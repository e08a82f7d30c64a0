// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace darvelio::bench {

// How a stopped program ended.
struct ProgramEnd {
    int waitStatus = 0;          // as from waitpid
    long peakRssKib = 0;         // its peak resident set, from wait4
    double cpuMilliseconds = 0;  // user and system time of all its threads
    bool endedByStop = false;    // Stop had to signal it; it had not ended on its own

    // Exited with 0, or ended by the signal of Stop.
    bool EndedWell() const;
};

// A program started with its standard error read through a pipe, line by line, and
// its standard output on /dev/null. Killed when it goes out of scope unstopped.
class SpawnedProgram {
public:
    // argv[0] is the program's path (no PATH search); argv ends in a null pointer.
    explicit SpawnedProgram(char* const argv[]);
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    // Its standard error, to wait on with poll.
    int ErrorDescriptor() const { return errorPipe_; }
    // Reads what its standard error holds now, without waiting, and gives the complete
    // lines without their newlines.
    std::vector<std::string> ReadLines();
    // True once the program has closed its standard error (it has ended, as a rule).
    bool ErrorClosed() const { return errorClosed_; }

    // Sends SIGTERM (SIGKILL when that is not enough within five seconds) unless
    // the program has ended already, and waits for it. Call it once.
    ProgramEnd Stop();

private:
    pid_t pid_ = -1;
    int errorPipe_ = -1;
    std::string pending_;  // read, not yet returned as a line
    bool errorClosed_ = false;
};

}  // namespace darvelio::bench
