// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_bare_window
// The floor of the start-up benchmark: a bare Qt window. On its first paint it prints
// the line Darvelio prints once its first results are drawn, with no entries,
//   darvelio-first-results <microseconds since the epoch> 0 0
// to standard error, and quits.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "darvelio-first-results %lld 0 0\n", static_cast<long long>(now.count()));
        std::fflush(stderr);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(400, 300);
    window.show();
    return application.exec();
}
