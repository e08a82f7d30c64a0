// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/window_requests.h"

#include <QClipboard>
#include <QGuiApplication>

#include "view/handed_text.h"

namespace darvelio {

namespace {

// The primary selection where the platform has one, else the clipboard: a program in
// the background may be given no selection.
std::string SelectionText()
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    QString text;
    if (clipboard.supportsSelection())
        text = clipboard.text(QClipboard::Selection);
    if (text.isEmpty())
        text = clipboard.text(QClipboard::Clipboard);
    return text.toStdString();
}

}  // namespace

void TakeWindowRequest(TFmainform& form, const WindowRequest& request)
{
    form.Guarded([&] {
        switch (request.lookup) {
        case LookupRequest::None:
            break;
        case LookupRequest::Word:
            form.SetSearchText(HandedSearchText(request.word.toStdString()));
            break;
        case LookupRequest::Selection:
            form.SetSearchText(SelectionSearchText(SelectionText()));
            break;
        }
        // Qt's Wayland platform raises the window with the activation token it finds here.
        if (!request.activationToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
        form.ShowOnRequest();
    });
}

}  // namespace darvelio
