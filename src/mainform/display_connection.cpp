// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/display_connection.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "view/program_texts.h"

namespace darvelio {

namespace {

const char* watchedProgram = "darvelio";
// The plugin Qt said it could not find, before it gave up.
std::string missingPlugin;

// The text between the first pair of double quotes after start, if any.
std::string Quoted(const QString& message, const QString& start)
{
    if (!message.startsWith(start))
        return {};
    const qsizetype end = message.indexOf('"', start.size());
    return end < 0 ? std::string() : message.mid(start.size(), end - start.size()).toStdString();
}

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The list that ends Qt's message when it gives up, without its full stop.
std::string AvailablePlugins(const QString& message)
{
    const QString start = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = message.indexOf(start);
    if (at < 0)
        return {};
    QString list = message.mid(at + start.size()).trimmed();
    if (list.endsWith('.'))
        list.chop(1);
    return list.toStdString();
}

std::string GivingUpText(const QString& message)
{
    if (!missingPlugin.empty())
        return UnknownPlatformText(watchedProgram, missingPlugin, AvailablePlugins(message));
    if (std::string_view(Environment("QT_QPA_PLATFORM")).starts_with("wayland"))
        return NoDisplayText(watchedProgram, "Wayland display", Environment("WAYLAND_DISPLAY"));
    return NoDisplayText(watchedProgram, "display", Environment("DISPLAY"));
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt's warnings before it gives up say the same at greater length, but for the one
    // that the plugin asked for does not exist.
    if (type != QtFatalMsg) {
        if (std::string plugin = Quoted(message, QStringLiteral("Could not find the Qt platform plugin \""));
            !plugin.empty())
            missingPlugin = std::move(plugin);
        return;
    }
    const std::string line = GivingUpText(message);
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
