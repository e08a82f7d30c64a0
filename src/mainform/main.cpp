// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImageReader>

#include <clocale>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "dictionary/program_directory.h"
#include "mainform/application_service.h"
#include "mainform/display_connection.h"
#include "mainform/error_box.h"
#include "mainform/session_hand_over.h"
#include "mainform/start_up.h"
#include "mainform/tray_presence.h"
#include "mainform/window_requests.h"
#include "platform/platform.h"
#include "view/command_line.h"
#include "view/printed_lookup.h"
#include "view/program_texts.h"
#include "view/window_rules.h"

namespace {

// Answers --version and --help on standard output; false when neither was asked.
bool AnsweredInformationRequest(darvelio::InformationRequest request, const std::string& programName)
{
    switch (request) {
    case darvelio::InformationRequest::None:
        return false;
    case darvelio::InformationRequest::Version:
        std::fputs(darvelio::VersionText().c_str(), stdout);
        return true;
    case darvelio::InformationRequest::Help:
        std::fputs(darvelio::HelpText(programName).c_str(), stdout);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Read before the platform takes the arguments it knows; those are ignored here.
    const darvelio::CommandLine commandLine = darvelio::ParseCommandLine({argv + 1, argv + argc});
    const std::string programName = darvelio::ApplicationTitle(argv[0]);
    if (AnsweredInformationRequest(commandLine.information, programName))
        return 0;

    // The dictionary loads while the platform starts; error texts are in the user's language.
    std::setlocale(LC_ALL, "");
    const std::string executable = darvelio::platform::RunningExecutablePath();
    if (commandLine.print) {
        // No display, no window and no bus: the dictionary core alone, on the console.
        std::ios::sync_with_stdio(false);
        return darvelio::PrintLookups(darvelio::ProgramDirectory(executable), programName, commandLine.printWords,
                                      std::cin, std::cout, std::cerr);
    }
    // Fontconfig reads its configuration and font caches on first use: on this thread
    // that would be when the window's first control asks for a font. Read beside the
    // platform's start instead; Qt then finds them read.
    const std::jthread fontConfiguration([] {
        darvelio::platform::RunThisThreadInBackground();
        FcInit();
    });
    auto lists = std::make_shared<darvelio::BackgroundListLoad>(darvelio::ProgramDirectory(executable));

    darvelio::WatchDisplayConnection(programName.c_str());
    QApplication application(argc, argv);
    darvelio::EndDisplayWatch();
    // Whether another program of the session runs is asked beside the window's start.
    darvelio::ApplicationService service;
    darvelio::SessionHandOver session(commandLine, service);
    // Image format plugins are loaded when the first image is read, every one of them
    // to be asked whether it reads the image's format: in the window's first paint,
    // for the style's first pixmap. Load them beside the window's construction.
    const std::jthread imageFormats([] {
        darvelio::platform::RunThisThreadInBackground();
        QImageReader::supportedImageFormats();
    });
    // The window is shown by start-up, or by the tray; it never quits the program by hiding.
    application.setQuitOnLastWindowClosed(false);

    darvelio::ErrorBox errorBox(darvelio::ApplicationTitle(executable));
    // Only a start in the tray needs to know beforehand whether there is a tray. A
    // window that starts shown is drawn first; the tray is looked for after, and the
    // icon enters it then. A start in the tray that the running program took has no
    // tray icon to show.
    std::unique_ptr<darvelio::TrayPresence> trayPresence;
    if (darvelio::AsksToStartInTray(commandLine)) {
        if (session.HandedOver())
            return 0;
        trayPresence = std::make_unique<darvelio::TrayPresence>();
    }
    const auto form = darvelio::StartMainWindow({commandLine, trayPresence && trayPresence->Present(), std::move(lists),
                                                 [&session] { return session.HandedOver(); },
                                                 trayPresence && !trayPresence->Settled()},
                                                errorBox);
    if (!form)
        return 0;
    service.SetTaker([&form = *form](const darvelio::WindowRequest& request) { TakeWindowRequest(form, request); });
    if (commandLine.lookup != darvelio::LookupRequest::None)
        darvelio::TakeWindowRequest(*form, darvelio::RequestOf(commandLine));
    darvelio::FinishStartUp(*form, trayPresence);
    return application.exec();
}
