// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/status_notifier_watch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace darvelio {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

}  // namespace

StatusNotifierWatch::StatusNotifierWatch(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is nothing to ask: the watch counts as answered with no tray,
    // and no changed signal is emitted for it.
    if (!bus.isConnected()) {
        answered_ = true;
        return;
    }
    // Each owner change of the watcher name (the watcher starting, stopping or being replaced)
    // asks the question again through Check.
    auto* service = new QDBusServiceWatcher(watcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(service, &QDBusServiceWatcher::serviceOwnerChanged, this, &StatusNotifierWatch::Check);
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        bus.connect(watcherService, watcherPath, watcherService, signal, this, SLOT(Check()));
    // libdbus tells of the lost connection by a signal of its own, from no sender.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"), QStringLiteral("org.freedesktop.DBus.Local"),
                QStringLiteral("Disconnected"), this, SLOT(BusEnded()));
    // The first question goes out without waiting; Answered() stays false until its reply comes or
    // the bus ends.
    Check();
}

void StatusNotifierWatch::Check()
{
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // Properties.Get takes the interface name and then the property name.
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // An answer to an earlier question would be out of date.
    delete latest_;
    // Deleting the earlier watcher also drops its finished connection, so only the newest reply
    // reaches TakeAnswer.
    latest_ = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(latest_, &QDBusPendingCallWatcher::finished, this, &StatusNotifierWatch::TakeAnswer);
}

void StatusNotifierWatch::TakeAnswer(QDBusPendingCallWatcher* call)
{
    // The call is inside its own finished signal, so it is deleted later; latest_ is cleared first
    // so that Check and BusEnded do not delete it again.
    call->deleteLater();
    latest_ = nullptr;
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // No watcher, or one that fails to answer, is no tray.
    Answer(reply.isValid() && reply.value().variant().toBool());
}

void StatusNotifierWatch::BusEnded()
{
    // A question still waiting on the ended bus is dropped, and its reply never reaches
    // TakeAnswer.
    delete latest_;
    latest_ = nullptr;
    Answer(false);
}

void StatusNotifierWatch::Answer(bool present)
{
    // Repeating the last answer stays silent, but the first answer always emits changed, even when
    // it is false.
    if (present == present_ && answered_)
        return;
    answered_ = true;
    present_ = present;
    emit changed();
}

}  // namespace darvelio
