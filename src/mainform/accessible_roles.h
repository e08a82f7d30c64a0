// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace darvelio {

// Gives the main window the role of a frame and the result announcer that of a
// notification; Qt would report both as plain panes. Installs once however often it is
// called, before the window is made, so that screen readers meet both in their roles.
void InstallAccessibleRoles();

}  // namespace darvelio
