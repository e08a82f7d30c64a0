// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/start_up.h"

#include "mainform/tray_icon.h"
#include "view/window_rules.h"

namespace darvelio {

std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox)
{
    std::vector<std::string> arguments;
    for (const QString& argument : options.arguments)
        arguments.push_back(argument.toStdString());
    const bool startHidden = StartsHidden(arguments, options.trayAvailable);

    auto form = std::make_unique<TFmainform>(options.trayAvailable, options.lists, errorBox);
    form->Guarded([&] { form->FormCreate(); });
    if (startHidden)
        form->Tray().SetWindowShown(false);
    form->ApplyStartUpMetrics();
    if (!startHidden)
        form->show();
    return form;
}

}  // namespace darvelio
