#pragma once

#include <QStringList>

#include <memory>

#include "mainform/error_box.h"
#include "mainform/tfmainform.h"

namespace darvelio {

// Creates the main window and prepares it as the program starts: the word lists
// loaded (an error shown in the error box), the tray menu set for a hidden start,
// the fonts and row heights applied, and the window shown unless started hidden
// with a tray to live in. arguments are those left after the platform took its own.
std::unique_ptr<TFmainform> StartMainWindow(const QStringList& arguments, bool trayAvailable, ErrorBox& errorBox);

}  // namespace darvelio
