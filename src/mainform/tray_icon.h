// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace darvelio {

// The tray icon with its menu TrayMenu: TrayMenuShow, TrayMenuHide, TrayMenuAbout,
// TrayMenuQuit. It enters the tray as soon as there is one, and offers whichever of Show
// and Hide fits the window's state; a left click and the four items come out as signals.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // The menu belongs to window, as a popup of it. The icon, the star, is drawn when
    // it enters the tray.
    TrayIcon(QWidget& window, bool trayPresent);
    ~TrayIcon() override;

    bool Available() const { return available_; }
    void SetWindowShown(bool windowShown);
    // The icon is created only once a tray is there: Qt settles on the kind of tray when
    // the first icon is created.
    void SetTrayPresent(bool present);

signals:
    void availabilityChanged(bool available);
    void clicked();
    void showChosen();
    void hideChosen();
    void aboutChosen();
    void quitChosen();

private:
    void Enter();
    void HeardFromTray();

    bool available_ = false;
    QMenu* menu_;
    QAction* show_;
    QAction* hide_;
    QSystemTrayIcon* icon_ = nullptr;
};

}  // namespace darvelio
