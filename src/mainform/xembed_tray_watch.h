// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

struct xcb_connection_t;

namespace darvelio {

// Whether an XEmbed system tray is running on the X display: some client owns the
// screen's _NET_SYSTEM_TRAY_S<n> selection. A tray that starts counts from its MANAGER
// message on the root window, which Qt's own tray code takes as its signal to dock its
// icons; a tray that goes counts from XFIXES, which reports every change of owner, also
// when the owner's window or connection goes away. Never present on other platforms.
class XEmbedTrayWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit XEmbedTrayWatch(QObject* parent);
    ~XEmbedTrayWatch() override;

    bool Present() const { return present_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void changed();

private:
    void Set(bool present);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t selection_ = 0;
    std::uint32_t manager_ = 0;
    std::uint8_t selectionNotifyEvent_ = 0;
    bool owned_ = false;
    bool present_ = false;
};

}  // namespace darvelio
