#include <QApplication>
#include <QSystemTrayIcon>

#include <clocale>
#include <memory>

#include "dictionary/program_directory.h"
#include "mainform/error_box.h"
#include "mainform/star_icon.h"
#include "mainform/start_up.h"
#include "view/program_texts.h"

int main(int argc, char* argv[])
{
    // The dictionary loads while the platform starts; error texts are in the user's language.
    std::setlocale(LC_ALL, "");
    const std::string executable = darvelio::RunningExecutablePath();
    auto lists = std::make_shared<darvelio::BackgroundListLoad>(darvelio::ProgramDirectory(executable));

    QApplication application(argc, argv);
    application.setWindowIcon(darvelio::StarIcon(128));
    // The window is shown by start-up, or by the tray; it never quits the program by hiding.
    application.setQuitOnLastWindowClosed(false);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    darvelio::ErrorBox errorBox(darvelio::ApplicationTitle(executable));
    const auto form =
        darvelio::StartMainWindow({arguments, QSystemTrayIcon::isSystemTrayAvailable(), std::move(lists)}, errorBox);
    return application.exec();
}
