// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/start_up.h"

#include <QApplication>

#include "mainform/after_first_frame.h"
#include "mainform/star_icon.h"
#include "mainform/tray_icon.h"
#include "view/window_rules.h"

namespace darvelio {

std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox)
{
    const bool startHidden = StartsHidden(options.commandLine, options.trayAvailable);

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

void FinishStartUp(TFmainform& form, std::unique_ptr<TrayPresence>& presence)
{
    const auto finish = [&presence, &tray = form.Tray()] {
        QApplication::setWindowIcon(StarIcon());
        if (!presence)
            presence = std::make_unique<TrayPresence>();
        tray.SetTrayPresent(presence->Present());
        QObject::connect(presence.get(), &TrayPresence::changed, &tray, &TrayIcon::SetTrayPresent);
    };
    if (form.isVisible())
        RunAfterFirstFrame(form, finish);
    else
        finish();
}

}  // namespace darvelio
