// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/memo_box.h"

#include <QPainter>

namespace darvelio {

namespace {

constexpr int kFramePixels = 1;
// Between the frame and the text, as the style's frame leaves it.
constexpr int kFrameGap = 1;

}  // namespace

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    const int margin = kFramePixels + kFrameGap;
    setViewportMargins(margin, margin, margin, margin);
}

bool MemoBox::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        // The frame colour of the platform's style: its outline, a little lighter.
        const QColor frame = palette().color(QPalette::Window).darker(140).lighter(108);
        QPainter painter(this);
        const int w = width();
        const int h = height();
        painter.fillRect(QRect(0, 0, w, kFramePixels), frame);
        painter.fillRect(QRect(0, h - kFramePixels, w, kFramePixels), frame);
        painter.fillRect(QRect(0, 0, kFramePixels, h), frame);
        painter.fillRect(QRect(w - kFramePixels, 0, kFramePixels, h), frame);
    }
    return handled;
}

}  // namespace darvelio
