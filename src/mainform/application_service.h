// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

#include "view/command_line.h"

namespace darvelio {

// The program's application id: its name on the session bus, the name of its desktop
// file and of its AppStream metainfo.
inline constexpr char kApplicationId[] = "org.darvelio.Darvelio";
inline constexpr char kApplicationPath[] = "/org/darvelio/Darvelio";
inline constexpr char kApplicationInterface[] = "org.freedesktop.Application";
// The actions of ActivateAction: "lookup" with the search text as its one string
// parameter, and "lookup-selection" without one (also the desktop file's action).
inline constexpr char kLookupAction[] = "lookup";
inline constexpr char kLookupSelectionAction[] = "lookup-selection";
// The keys of platform_data that hold the token with which the window may come to the
// front: the Wayland activation token, and the start-up id, which launchers on Wayland
// fill with the same token.
inline constexpr char kActivationTokenKey[] = "activation-token";
inline constexpr char kStartupIdKey[] = "desktop-startup-id";

// What another start of the program, or the desktop, asks of the window: to show it,
// and with it to look up a word or the selection.
struct WindowRequest {
    LookupRequest lookup = LookupRequest::None;
    QString word;
    QString activationToken;
};

// What a start of the program asks of the window, from its command line and the
// activation token the desktop gave it: a second start hands it over as Activate, or
// as ActivateAction for a lookup; a first start carries it out itself.
WindowRequest RequestOf(const CommandLine& commandLine);

// org.freedesktop.Application on the program's object: every call becomes a
// WindowRequest for the window. Requests that come before the window can take them are
// kept, the last one counting, and given to it when it is set.
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    using Taker = std::function<void(const WindowRequest&)>;

    explicit ApplicationService(QObject* parent = nullptr);
    void SetTaker(Taker taker);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    // The program opens no files: it shows its window.
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& name, const QVariantList& parameter,
                                     const QVariantMap& platformData);

private:
    void Take(WindowRequest request, const QVariantMap& platformData);

    Taker taker_;
    std::optional<WindowRequest> kept_;
};

}  // namespace darvelio
