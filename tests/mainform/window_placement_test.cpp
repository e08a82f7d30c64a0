// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "mainform/window_placement.h"

// Run on three monitors side by side (three_monitors.json): 1280x1024, 1920x600 and
// 800x480, the first one primary.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centresOnTheMonitorUnderThePointer_data();
    void centresOnTheMonitorUnderThePointer();
};

void WindowPlacementTest::centresOnTheMonitorUnderThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("monitor");
    QTest::newRow("on the first") << QPoint(100, 900) << "left";
    QTest::newRow("on the second, lower than the first") << QPoint(3000, 10) << "right";
    QTest::newRow("below the second, on none: the primary") << QPoint(2000, 900) << "left";
    QTest::newRow("on the third, smaller than the window") << QPoint(3300, 100) << "small";
}

void WindowPlacementTest::centresOnTheMonitorUnderThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QString, monitor);
    QCOMPARE(QGuiApplication::screens().size(), 3);
    QWidget window;
    darvelio::HoldSize(window, {darvelio::kWindowWidth, darvelio::kWindowHeight});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(pointer);
    QCOMPARE(QCursor::pos(), pointer);

    darvelio::CenterOnMonitor(window);
    const QScreen* screen = *std::find_if(QGuiApplication::screens().cbegin(), QGuiApplication::screens().cend(),
                                          [&](const QScreen* each) { return each->name() == monitor; });
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The platform's frame around the window is what is placed.
    QVERIFY2(frame != window.geometry(), "the platform draws no frame");
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        QVERIFY2(area.contains(frame), qPrintable(QString("frame %1,%2 %3x%4 not on %5")
                                                      .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                      .arg(frame.height()).arg(monitor)));
        // Centred: as far from the left as from the right, within a pixel.
        QVERIFY(std::abs((frame.left() - area.left()) - (area.right() - frame.right())) <= 1);
        QVERIFY(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 1);
    } else {
        // Too large: the title bar at the monitor's top, the frame's left edge at its left.
        QCOMPARE(frame.topLeft(), area.topLeft());
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
