// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/clipboard_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

namespace darvelio {

void ApplySearchTextAction(SearchTextAction action, QLineEdit& searchWord)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (action) {
    case SearchTextAction::None:
        break;
    case SearchTextAction::CopyToClipboard:
        clipboard.setText(searchWord.text());
        break;
    case SearchTextAction::CutToClipboard:
        clipboard.setText(searchWord.text());
        searchWord.setText(QString());
        break;
    case SearchTextAction::ReplaceWithClipboardText:
        if (const QMimeData* data = clipboard.mimeData(); data && data->hasText()) {
            searchWord.clear();
            searchWord.insert(clipboard.text());
        }
        break;
    case SearchTextAction::FocusAndClear:
        searchWord.setFocus(Qt::OtherFocusReason);
        searchWord.setText(QString());
        break;
    }
}

void PutOnClipboard(std::string_view text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace darvelio
