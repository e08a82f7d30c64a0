// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace darvelio {

// The application's error box: captioned with the program's title, the message and
// the two instructions, OK (default, also for Escape) to go on, Abort to end the
// program at once with exit code 0.
class ErrorBox {
public:
    explicit ErrorBox(std::string title, std::function<void()> abortProgram = EndProgramNow);

    // Shows the box and waits for the answer. A report that arrives meanwhile (the
    // box's event loop runs the window's timers and events) opens no second box: it
    // goes to standard error only, as "<title>: <message>".
    void Report(const std::string& message);
    // The window the box belongs to and is placed over; none before it exists.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    static void EndProgramNow();

private:
    std::string title_;
    std::function<void()> abortProgram_;
    QWidget* owner_ = nullptr;
    bool open_ = false;
};

}  // namespace darvelio
