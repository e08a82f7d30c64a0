// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/start_up.h"

#include <QApplication>
#include <QTimer>

#include "mainform/accessible_roles.h"
#include "mainform/after_first_frame.h"
#include "mainform/star_icon.h"
#include "mainform/tray_icon.h"
#include "view/window_rules.h"

namespace darvelio {

std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox)
{
    const bool startHidden = StartsHidden(options.commandLine, options.trayAvailable || options.trayUnsettled);

    InstallAccessibleRoles();
    auto form = std::make_unique<TFmainform>(options.trayAvailable, options.lists, errorBox);
    if (options.handedOver())
        return nullptr;
    form->Guarded([&] { form->FormCreate(); });
    if (startHidden)
        form->Tray().SetWindowShown(false);
    form->ApplyStartUpMetrics();
    if (!startHidden)
        form->ShowTheWindow();
    return form;
}

namespace {

// How long a start in the tray waits hidden for the tray's first answer.
constexpr int trayAnswerWaitMilliseconds = 1000;

// A window started in the tray that has none is shown: at once where the tray has
// answered (also while an error box waited at start-up), else when it answers that there
// is none or is slow to answer.
void ShowUnlessTrayComesInTime(TFmainform& form, const TrayPresence& presence)
{
    const auto showWithoutTray = [&form, &presence] {
        if (form.isHidden() && !MayHide(presence.Present()))
            form.TrayMenuShowClick();
    };
    if (presence.Settled()) {
        showWithoutTray();
        return;
    }
    QObject::connect(&presence, &TrayPresence::settled, &form, showWithoutTray, Qt::SingleShotConnection);
    // Once the answer is in, the window is the user's and the tray's to show or hide.
    QTimer::singleShot(trayAnswerWaitMilliseconds, &form, [&presence, showWithoutTray] {
        if (!presence.Settled())
            showWithoutTray();
    });
}

}  // namespace

void FinishStartUp(TFmainform& form, std::unique_ptr<TrayPresence>& presence)
{
    const auto finish = [&form, &presence] {
        TrayIcon& tray = form.Tray();
        QApplication::setWindowIcon(StarIcon());
        if (!presence)
            presence = std::make_unique<TrayPresence>();
        tray.SetTrayPresent(presence->Present());
        QObject::connect(presence.get(), &TrayPresence::changed, &tray, &TrayIcon::SetTrayPresent);
        if (form.isHidden())
            ShowUnlessTrayComesInTime(form, *presence);
    };
    if (form.isVisible())
        RunAfterFirstFrame(form, finish);
    else
        finish();
}

}  // namespace darvelio
