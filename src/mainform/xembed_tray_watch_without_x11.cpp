// SPDX-License-Identifier: GPL-3.0-or-later
// The XEmbed tray watch of a build without X11 support (DARVELIO_X11 off): an XEmbed
// tray lives on an X display, which such a build never talks to, so it is never present.
#include "mainform/xembed_tray_watch.h"

namespace darvelio {

XEmbedTrayWatch::XEmbedTrayWatch(QObject* parent) : QObject(parent)
{
}

XEmbedTrayWatch::~XEmbedTrayWatch() = default;

bool XEmbedTrayWatch::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}

}  // namespace darvelio
