// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace darvelio {

// An invisible child of the window that screen readers know as a notification: each
// Announce makes them read its text out at once, while the focus stays where it is.
// Qt 6.4 has no announcement of its own; a notification that is shown again is what
// AT-SPI screen readers present without a change of focus.
class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget& window);

    void Announce(const QString& text);
    const QString& Text() const { return text_; }

private:
    QString text_;
};

}  // namespace darvelio
