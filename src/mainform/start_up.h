#pragma once

#include <QStringList>

#include <memory>

#include "mainform/error_box.h"
#include "mainform/tfmainform.h"

namespace darvelio {

// Creates the main window and prepares it as the program starts: the word lists
// loaded (an error shown in the error box), the tray menu set for a hidden start,
// the fonts and row heights applied, and the window shown unless started hidden
// with a tray to live in.
struct StartOptions {
    QStringList arguments;  // those left after the platform took its own
    bool trayAvailable = false;
    std::shared_ptr<BackgroundListLoad> lists;  // started as early as possible
};
std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox);

}  // namespace darvelio
