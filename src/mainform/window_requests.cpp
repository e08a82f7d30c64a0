// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/window_requests.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

#include <memory>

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

// Makes the selection's first line the search text; false when there was none, which
// leaves the search text as it was.
bool LookUpSelection(TFmainform& form)
{
    const std::string selection = SelectionText();
    const std::string_view searchText = SelectionSearchText(selection);
    if (searchText.empty())
        return false;
    form.SetSearchText(searchText);
    return true;
}

// A program in the background may be given neither selection nor clipboard (Wayland
// offers them to the window with the keyboard focus alone): when the window that is
// brought to the front gets the focus, they are read again. Before that no key can have
// reached the search box, so nothing typed is overwritten.
void LookUpSelectionOnFocus(TFmainform& form)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &form,
                                   [&form, connection](QWindow* window) {
                                       QObject::disconnect(*connection);
                                       if (window && window == form.windowHandle())
                                           form.Guarded([&form] { LookUpSelection(form); });
                                   });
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
            if (!LookUpSelection(form) && !form.isActiveWindow())
                LookUpSelectionOnFocus(form);
            break;
        }
        // Qt's Wayland platform raises the window with the activation token it finds here.
        if (!request.activationToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
        form.ShowTheWindow();
    });
}

}  // namespace darvelio
