// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace darvelio {

namespace {

constexpr int kLatestMilliseconds = 1000;

// Lives as a child of the window until work has run.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        // The native window: drawing the widget into an image is no frame.
        if (QWindow* handle = window.windowHandle())
            handle->installEventFilter(this);
        QTimer::singleShot(kLatestMilliseconds, this, &FirstFrameWatch::Run);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget's window paints and flushes its frame while it handles the expose,
        // before the event loop takes the next queued call.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameWatch::Run);
        }
        return false;
    }

private:
    void Run()
    {
        if (!work_)
            return;
        const std::function<void()> work = std::exchange(work_, nullptr);
        deleteLater();
        work();
    }

    std::function<void()> work_;
};

}  // namespace

void RunAfterFirstFrame(QWidget& window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}

}  // namespace darvelio
