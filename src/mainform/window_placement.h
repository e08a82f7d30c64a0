#pragma once

#include "view/window_rules.h"

class QWidget;

namespace darvelio {

// Centres the window's frame on the virtual desktop, the rectangle that spans all
// screens. Where the platform places windows itself (Wayland), the move is ignored.
void CenterOnDesktop(QWidget& window);

// Fixes the window's frame at size and puts the window back there, whatever size the
// window has been given from outside.
void HoldSize(QWidget& window, WindowSize size);

}  // namespace darvelio
