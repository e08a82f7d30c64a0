// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace darvelio {

namespace {

ScreenArea AreaOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

void CenterOnMonitor(QWidget& window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<ScreenArea> monitors;
    for (const QScreen* screen : screens)
        monitors.push_back(AreaOf(screen->geometry()));
    const QPoint pointer = QCursor::pos();
    const auto monitor = MonitorForWindow(
        monitors, static_cast<std::size_t>(screens.indexOf(QGuiApplication::primaryScreen())), {pointer.x(), pointer.y()});
    if (!monitor)
        return;
    const QSize frame = window.frameGeometry().size();
    const ScreenPoint place = CentredFramePosition(AreaOf(screens[static_cast<qsizetype>(*monitor)]->availableGeometry()),
                                                   {frame.width(), frame.height()});
    window.move(place.x, place.y);
}

namespace {

bool CompositorSizesWindows()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace

void HoldSize(QWidget& window, WindowSize size)
{
    QSize held(size.width, size.height);
    if (CompositorSizesWindows()) {
        // Without a maximum the frame can be dragged; a window in its normal state there
        // changes size by nothing else, so it goes back to the size it was first held at.
        if (window.minimumSize().isEmpty())
            window.setMinimumSize(held);
        else
            held = window.minimumSize();
    } else {
        window.setFixedSize(held);
    }
    // Setting the fixed size it already has does not move the window back; and a size
    // that only a minimum gave would be replaced by the contents' size hint when shown.
    if (window.size() != held || !window.testAttribute(Qt::WA_Resized))
        window.resize(held);
}

bool LeavesMaximised(const QWidget& window)
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void ReturnFromMaximised(QWidget& window)
{
    // Inside the state change the platform has not yet answered the compositor; leaving
    // the state then would be overridden.
    if (LeavesMaximised(window))
        QTimer::singleShot(0, &window, [&window] {
            if (LeavesMaximised(window))
                window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
}

}  // namespace darvelio
