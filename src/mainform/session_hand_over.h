// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>

#include "mainform/application_service.h"
#include "view/command_line.h"

namespace darvelio {

// One program per desktop session. Beside the start of the window, on a thread of its
// own, the start takes the program's name on the session bus with service answering on
// it; when another program holds the name, the start hands its request over to that
// one (or, started hidden, only makes sure that it answers). Without a bus, when the
// name can't be had, or when its holder does not answer within a second, the start
// runs on its own.
class SessionHandOver {
public:
    enum class Outcome { OnItsOwn, NameTaken, HandedOver };

    SessionHandOver(const CommandLine& commandLine, ApplicationService& service);
    ~SessionHandOver();
    SessionHandOver(const SessionHandOver&) = delete;
    SessionHandOver& operator=(const SessionHandOver&) = delete;

    // Waits for the outcome; true when the program that runs took the request, and this
    // start has nothing left to do.
    bool HandedOver();

private:
    std::future<Outcome> outcome_;
    std::optional<Outcome> known_;
};

}  // namespace darvelio
