// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace darvelio {

namespace {

constexpr int kLatestMilliseconds = 1000;

// Lives as a child of the window until work has run.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        window.installEventFilter(this);
        QTimer::singleShot(kLatestMilliseconds, this, &FirstFrameWatch::Run);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's paint comes first of its frame; the frame is drawn and flushed
        // before the event loop takes the next queued call.
        if (event->type() == QEvent::Paint) {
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
