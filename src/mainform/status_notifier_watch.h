// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace darvelio {

// Whether the session bus has a StatusNotifierWatcher with a host registered (the tray of
// KDE Plasma and of GNOME's AppIndicator extension), followed as watcher and hosts come
// and go. A host is what Qt asks for before it offers its tray icon over D-Bus.
class StatusNotifierWatch : public QObject {
    Q_OBJECT

public:
    explicit StatusNotifierWatch(QObject* parent);

    bool Present() const { return present_; }

signals:
    void changed();

private slots:
    void Check();

private:
    bool present_ = false;
};

}  // namespace darvelio
