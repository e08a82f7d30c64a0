// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace darvelio {

// Runs work once from the event loop, as soon as the window, just shown, has been
// exposed on the display and its first frame drawn and handed over: work that the
// first sight of the window need not wait for. A window that is not exposed within
// a second (a window manager can keep a new window unmapped, on another workspace for
// one) has work run then.
void RunAfterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace darvelio
