#include "mainform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace darvelio {

void CenterOnDesktop(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize frame = window.frameGeometry().size();
    window.move(desktop.x() + (desktop.width() - frame.width()) / 2,
                desktop.y() + (desktop.height() - frame.height()) / 2);
}

void HoldSize(QWidget& window, WindowSize size)
{
    const QSize held(size.width, size.height);
    window.setFixedSize(held);
    // Setting the fixed size it already has does not move the window back.
    if (window.size() != held)
        window.resize(held);
}

}  // namespace darvelio
