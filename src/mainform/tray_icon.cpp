// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "mainform/star_icon.h"
#include "view/program_texts.h"
#include "view/window_rules.h"

namespace darvelio {

namespace {

QAction* AddItem(QMenu& menu, const char* name, std::string_view caption)
{
    QAction* item = menu.addAction(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    item->setObjectName(name);
    return item;
}

}  // namespace

TrayIcon::TrayIcon(QWidget& window, bool trayPresent)
    : QObject(&window),
      menu_(new QMenu(&window)),
      show_(AddItem(*menu_, "TrayMenuShow", kTrayMenuShowCaption)),
      hide_(AddItem(*menu_, "TrayMenuHide", kTrayMenuHideCaption))
{
    menu_->setObjectName("TrayMenu");
    connect(show_, &QAction::triggered, this, [this] {
        HeardFromTray();
        emit showChosen();
    });
    connect(hide_, &QAction::triggered, this, [this] {
        HeardFromTray();
        emit hideChosen();
    });
    connect(AddItem(*menu_, "TrayMenuAbout", kTrayMenuAboutCaption), &QAction::triggered, this,
            &TrayIcon::aboutChosen);
    connect(AddItem(*menu_, "TrayMenuQuit", kTrayMenuQuitCaption), &QAction::triggered, this, &TrayIcon::quitChosen);
    // The window is created hidden but about to be shown: the menu starts as for a
    // shown window.
    SetWindowShown(true);
    SetTrayPresent(trayPresent);
}

// The StatusNotifierItem tray gives the menu a D-Bus copy of each item, which the menu
// deletes when the item's action leaves it, and no longer once the menu itself goes. So
// the actions leave before the menu does.
TrayIcon::~TrayIcon()
{
    menu_->clear();
}

void TrayIcon::SetTrayPresent(bool present)
{
    if (present == available_)
        return;
    available_ = present;
    if (available_ && !icon_)
        Enter();
    emit availabilityChanged(available_);
}

// Once shown, Qt's icon follows its tray by itself: it leaves a tray that goes away and
// enters the next one of its kind.
void TrayIcon::Enter()
{
    icon_ = new QSystemTrayIcon(StarIcon(), this);
    icon_->setObjectName("TrayIcon");
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        HeardFromTray();
        if (reason == QSystemTrayIcon::Trigger)
            emit clicked();
    });
    icon_->show();
}

// A click on the icon, or a choice from its menu, comes from a tray that shows the icon,
// also one that has just started and whose presence the program has not yet heard of.
void TrayIcon::HeardFromTray()
{
    if (icon_)
        SetTrayPresent(true);
}

void TrayIcon::SetWindowShown(bool windowShown)
{
    const TrayMenuStates states = TrayMenuStatesFor(windowShown);
    show_->setEnabled(states.showEnabled);
    hide_->setEnabled(states.hideEnabled);
}

}  // namespace darvelio
