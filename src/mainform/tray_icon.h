// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace darvelio {

// The tray icon with its menu TrayMenu: TrayMenuShow, TrayMenuHide, TrayMenuAbout,
// TrayMenuQuit. It enters the tray when it is created, if there is a tray, and offers
// whichever of Show and Hide fits the window's state; a left click and the four items
// come out as signals.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // The menu belongs to window, as a popup of it.
    TrayIcon(QWidget& window, const QIcon& icon, bool trayAvailable);

    bool Available() const { return available_; }
    void SetWindowShown(bool windowShown);

signals:
    void clicked();
    void showChosen();
    void hideChosen();
    void aboutChosen();
    void quitChosen();

private:
    const bool available_;
    QMenu* menu_;
    QAction* show_;
    QAction* hide_;
    QSystemTrayIcon* icon_;
};

}  // namespace darvelio
