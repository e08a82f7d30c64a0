// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "mainform/after_first_frame.h"

namespace {

// A control that counts its paints.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class AfterFirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceTheWholeFirstFrameIsDrawn();
    void runsForAWindowThatIsNeverDrawn();
};

void AfterFirstFrameTest::runsOnceTheWholeFirstFrameIsDrawn()
{
    QWidget window;
    window.resize(200, 100);
    // The child is drawn after its window, last of the frame.
    auto* child = new PaintCounter(&window);
    child->setGeometry(10, 10, 50, 50);
    int runs = 0;
    int childPaintsAtRun = -1;
    window.show();
    darvelio::RunAfterFirstFrame(window, [&] {
        ++runs;
        childPaintsAtRun = child->paints;
    });
    // Drawn into an image, the window shows nothing on the display.
    window.grab();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QCOMPARE(childPaintsAtRun, 2);

    window.repaint();
    window.hide();
    window.show();
    QTest::qWait(100);
    QCOMPARE(runs, 1);
}

void AfterFirstFrameTest::runsForAWindowThatIsNeverDrawn()
{
    // A native window that is never shown is never exposed.
    QWidget window;
    window.winId();
    int runs = 0;
    darvelio::RunAfterFirstFrame(window, [&] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
    QTest::qWait(1500);
    QCOMPARE(runs, 1);
}

QTEST_MAIN(AfterFirstFrameTest)
#include "after_first_frame_test.moc"
