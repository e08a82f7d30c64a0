// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/start_up.h"

#include "mainform/tray_icon.h"
#include "view/command_line.h"
#include "view/window_rules.h"

namespace darvelio {

namespace {

std::vector<std::string> StdArguments(const QStringList& arguments)
{
    std::vector<std::string> converted;
    for (const QString& argument : arguments)
        converted.push_back(argument.toStdString());
    return converted;
}

}  // namespace

bool AsksToStartInTray(const QStringList& arguments)
{
    return HasHideOption(StdArguments(arguments));
}

std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox)
{
    const bool startHidden = StartsHidden(StdArguments(options.arguments), options.trayAvailable);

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
