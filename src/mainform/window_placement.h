// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/window_rules.h"

class QWidget;

namespace darvelio {

// Centres the window's frame in the free area of one monitor, the one under the pointer
// or else the primary one, with its title bar on screen. Where the platform places
// windows itself (Wayland), the move is ignored.
void CenterOnMonitor(QWidget& window);

// Fixes the window's frame at size and puts the window back there, whatever size the
// window has been given from outside. On Wayland the frame gets only a minimum: a
// compositor that maximises a window anyway needs it to take the maximised size for
// one frame, or the connection ends in a protocol error. There the first size held
// stays: the window goes back to it from any size the user drags its frame to.
void HoldSize(QWidget& window, WindowSize size);

// A window of fixed size is never maximised nor full screen: where the platform or the
// compositor made it so, it goes back to its normal state from the event loop.
// LeavesMaximised tells whether it is on that way.
void ReturnFromMaximised(QWidget& window);
bool LeavesMaximised(const QWidget& window);

}  // namespace darvelio
