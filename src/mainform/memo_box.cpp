// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/memo_box.h"

namespace darvelio {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setViewportMargins(1, 1, 1, 1);
}

}  // namespace darvelio
