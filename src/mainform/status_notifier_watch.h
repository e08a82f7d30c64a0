// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QDBusPendingCallWatcher;

namespace darvelio {

// Whether the session bus has a StatusNotifierWatcher with a host registered (the tray of
// KDE Plasma and of GNOME's AppIndicator extension), followed as watcher and hosts come
// and go. A host is what Qt asks for before it offers its tray icon over D-Bus. The
// watcher is asked without waiting for it: a slow one holds up nothing, its answer counts
// whenever it comes. A session bus that ends takes the tray with it.
class StatusNotifierWatch : public QObject {
    Q_OBJECT

public:
    explicit StatusNotifierWatch(QObject* parent);

    bool Present() const { return present_; }
    // False until the first question has its answer (or there is no session bus).
    bool Answered() const { return answered_; }

signals:
    // Presence changed, or the first answer came.
    void changed();

private slots:
    void Check();
    void BusEnded();

private:
    void TakeAnswer(QDBusPendingCallWatcher* call);
    void Answer(bool present);

    // The question still waiting for its answer, if any.
    QDBusPendingCallWatcher* latest_ = nullptr;
    bool answered_ = false;
    bool present_ = false;
};

}  // namespace darvelio
