// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/display_connection.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "view/program_texts.h"

namespace darvelio {

namespace {

const char* watchedProgram = "darvelio";

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // Qt's warnings before it gives up say the same at greater length.
    if (type != QtFatalMsg)
        return;
    const bool wayland = std::string_view(Environment("QT_QPA_PLATFORM")).starts_with("wayland");
    const std::string line = wayland ? NoDisplayText(watchedProgram, "Wayland display", Environment("WAYLAND_DISPLAY"))
                                     : NoDisplayText(watchedProgram, "display", Environment("DISPLAY"));
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void WatchDisplayConnection(const char* programName)
{
    watchedProgram = programName;
    qInstallMessageHandler(ReportMissingDisplay);
}

void EndDisplayWatch()
{
    qInstallMessageHandler(nullptr);
}

}  // namespace darvelio
