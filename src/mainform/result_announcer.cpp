// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/result_announcer.h"

#include <QAccessible>

namespace darvelio {

ResultAnnouncer::ResultAnnouncer(QWidget& window) : QWidget(&window)
{
    setObjectName("ResultAnnouncer");
    hide();
}

void ResultAnnouncer::Announce(const QString& text)
{
    text_ = text;
    // The screen reader asks for the name when it handles the event; without one the
    // platform drops the event.
    if (!text_.isEmpty()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace darvelio
