// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImageReader>

#include <clocale>
#include <cstdio>
#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "dictionary/program_directory.h"
#include "mainform/display_connection.h"
#include "mainform/error_box.h"
#include "mainform/start_up.h"
#include "mainform/tray_presence.h"
#include "view/command_line.h"
#include "view/program_texts.h"
#include "view/thread_priority.h"

namespace {

// Answers --version and --help on standard output; false when neither was asked.
bool AnsweredInformationRequest(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    switch (darvelio::RequestedInformation(arguments)) {
    case darvelio::InformationRequest::None:
        return false;
    case darvelio::InformationRequest::Version:
        std::fputs(darvelio::VersionText().c_str(), stdout);
        return true;
    case darvelio::InformationRequest::Help:
        std::fputs(darvelio::HelpText(darvelio::ApplicationTitle(argv[0])).c_str(), stdout);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (AnsweredInformationRequest(argc, argv))
        return 0;

    // The dictionary loads while the platform starts; error texts are in the user's language.
    std::setlocale(LC_ALL, "");
    // Fontconfig reads its configuration and font caches on first use: on this thread
    // that would be when the window's first control asks for a font. Read beside the
    // platform's start instead; Qt then finds them read.
    const std::jthread fontConfiguration([] {
        darvelio::RunThisThreadInBackground();
        FcInit();
    });
    const std::string executable = darvelio::RunningExecutablePath();
    auto lists = std::make_shared<darvelio::BackgroundListLoad>(darvelio::ProgramDirectory(executable));

    const std::string programName = darvelio::ApplicationTitle(argv[0]);
    darvelio::WatchDisplayConnection(programName.c_str());
    QApplication application(argc, argv);
    darvelio::EndDisplayWatch();
    // Image format plugins are loaded when the first image is read, every one of them
    // to be asked whether it reads the image's format: in the window's first paint,
    // for the style's first pixmap. Load them beside the window's construction.
    const std::jthread imageFormats([] {
        darvelio::RunThisThreadInBackground();
        QImageReader::supportedImageFormats();
    });
    // The window is shown by start-up, or by the tray; it never quits the program by hiding.
    application.setQuitOnLastWindowClosed(false);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    darvelio::ErrorBox errorBox(darvelio::ApplicationTitle(executable));
    // Only a start in the tray needs to know beforehand whether there is a tray. A
    // window that starts shown is drawn first; the tray is looked for after, and the
    // icon enters it then.
    std::unique_ptr<darvelio::TrayPresence> trayPresence;
    if (darvelio::AsksToStartInTray(arguments))
        trayPresence = std::make_unique<darvelio::TrayPresence>();
    const auto form = darvelio::StartMainWindow(
        {arguments, trayPresence && trayPresence->Present(), std::move(lists), trayPresence && !trayPresence->Settled()},
        errorBox);
    darvelio::FinishStartUp(*form, trayPresence);
    return application.exec();
}
