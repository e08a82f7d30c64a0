// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_bare_window
// The floor of the start-up benchmark: a bare Qt window of Darvelio's size that shows
// and waits until it is ended.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(850, 520);
    window.show();
    return application.exec();
}
