// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace darvelio {

// The window's memos: read-only text boxes whose frame stays whole at any scale factor.
// The style draws a frame as lines one pixel wide, which a fractional scale can put on
// device pixels outside the box; the memo draws its frame itself, as bands one pixel
// wide that always cover whole device pixels, and keeps the text area clear of them.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

}  // namespace darvelio
