// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "mainform/error_box.h"
#include "mainform/tfmainform.h"
#include "mainform/tray_presence.h"
#include "view/command_line.h"

namespace darvelio {

struct StartOptions {
    const CommandLine& commandLine;
    bool trayAvailable = false;
    std::shared_ptr<BackgroundListLoad> lists;  // started as early as possible
    // Whether the program that already runs in the session took this start's request.
    std::function<bool()> handedOver;
    // The tray has not answered yet: a start in the tray waits for it hidden.
    bool trayUnsettled = false;
};

// Creates the main window and prepares it as the program starts, in this order: the
// window with its tray icon and running search timer; then, unless the start was handed
// over to the program that runs (which gives nullptr), the word lists taken (an error
// shown in the error box), the tray menu set for a hidden start, the start-up fonts and
// row heights, and the window shown unless it starts in the tray. The window is made before the hand-over is asked about, so that
// the answer comes while it is made.
std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox);

// Gives the program's windows their icon and lets the window's tray icon follow
// presence, which is made here where there is none yet (a start that did not ask for
// the tray). A window that is shown has its first frame drawn before both: handing the
// icon's sizes to the display and looking for the tray take milliseconds that its
// first sight need not wait for. A window that waits hidden for a tray's first answer
// is shown when that says there is none, or when the answer is slow to come; a tray
// that answers later still takes the icon.
void FinishStartUp(TFmainform& form, std::unique_ptr<TrayPresence>& presence);

}  // namespace darvelio
