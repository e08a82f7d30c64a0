// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace darvelio {

// The window's memos: read-only text boxes whose frame stays whole at any scale
// factor. At a fractional scale the text area, one pixel inside the frame, rounds to
// device pixels that can cover a frame line; a pixel more of margin keeps it clear.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoBox(QWidget* parent = nullptr);
};

}  // namespace darvelio
