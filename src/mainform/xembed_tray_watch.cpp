// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/xembed_tray_watch.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace darvelio {

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply)
{
    return {reply, &std::free};
}

}  // namespace

XEmbedTrayWatch::XEmbedTrayWatch(QObject* parent) : QObject(parent)
{
    // The offscreen platform also answers as an X11 application, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // Each client says which XFIXES version it speaks before its first request.
    Owned(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));

    // The tray selection is per screen; the connection was opened on $DISPLAY's screen.
    char* host = nullptr;
    int displayNumber = 0;
    int screenNumber = 0;
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber))
        std::free(host);
    else
        screenNumber = 0;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber);
    const auto atom = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
    constexpr std::string_view managerName = "MANAGER";
    const auto manager = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(managerName.size()), managerName.data()),
        nullptr));
    if (!atom || !manager)
        return;

    connection_ = connection;
    selection_ = atom->atom;
    manager_ = manager->atom;
    selectionNotifyEvent_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    xcb_xfixes_select_selection_input(connection_, screens.data->root, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    const auto owner =
        Owned(xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    owned_ = owner && owner->owner != XCB_WINDOW_NONE;
    present_ = owned_;
    qGuiApp->installNativeEventFilter(this);
}

XEmbedTrayWatch::~XEmbedTrayWatch()
{
    if (connection_)
        qGuiApp->removeNativeEventFilter(this);
}

bool XEmbedTrayWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CLIENT_MESSAGE) {
        const auto* announcement = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (announcement->type == manager_ && announcement->format == 32 &&
            announcement->data.data32[1] == selection_) {
            // Qt's tray code, which sees this message after this filter, makes its icons
            // over again for the new tray. An icon made before that would be replaced at
            // once, a click on the first one lost; made after, it is made once.
            QTimer::singleShot(0, this, [this] { Set(owned_); });
        }
    } else if (type == selectionNotifyEvent_) {
        // A new owner comes with its window, and its MANAGER message follows; a window
        // destroyed or a client gone leaves none.
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection == selection_) {
            owned_ = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                     notify->owner != XCB_WINDOW_NONE;
            if (!owned_)
                Set(false);
        }
    }
    // Qt's own tray code follows the same selection in its own way.
    return false;
}

void XEmbedTrayWatch::Set(bool present)
{
    if (present == present_)
        return;
    present_ = present;
    emit changed();
}

}  // namespace darvelio
