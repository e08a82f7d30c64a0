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
        const QRectF box = rect();
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), kFramePixels), frame);
        painter.fillRect(QRectF(box.left(), box.bottom() + 1 - kFramePixels, box.width(), kFramePixels), frame);
        painter.fillRect(QRectF(box.left(), box.top(), kFramePixels, box.height()), frame);
        painter.fillRect(QRectF(box.right() + 1 - kFramePixels, box.top(), kFramePixels, box.height()), frame);
    }
    return handled;
}

}  // namespace darvelio
