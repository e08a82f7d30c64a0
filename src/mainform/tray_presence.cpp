// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/tray_presence.h"

#include "mainform/status_notifier_watch.h"
#include "mainform/xembed_tray_watch.h"

namespace darvelio {

TrayPresence::TrayPresence(QObject* parent)
    : QObject(parent), statusNotifier_(new StatusNotifierWatch(this)), xembed_(new XEmbedTrayWatch(this))
{
    connect(statusNotifier_, &StatusNotifierWatch::changed, this, &TrayPresence::Update);
    connect(xembed_, &XEmbedTrayWatch::changed, this, &TrayPresence::Update);
    // Run once here as well, since a watch without a session bus has already answered before any
    // changed signal could be connected.
    Update();
}

bool TrayPresence::Settled() const
{
    // Only the StatusNotifierWatcher's answer is waited for; the XEmbed watch's state counts as
    // known from the start.
    return statusNotifier_->Answered();
}

bool TrayPresence::KindPresent() const
{
    switch (kind_) {
    case Kind::StatusNotifier:
        return statusNotifier_->Present();
    case Kind::XEmbed:
        return xembed_->Present();
    case Kind::NotYetFound:
        break;
    }
    return Settled() && (statusNotifier_->Present() || xembed_->Present());
}

void TrayPresence::Update()
{
    // Once a tray has been found, the kind is fixed and never returns to NotYetFound.
    const bool present = KindPresent();
    // Qt prefers the StatusNotifierItem when both are there.
    if (present && kind_ == Kind::NotYetFound)
        kind_ = statusNotifier_->Present() ? Kind::StatusNotifier : Kind::XEmbed;
    if (present != present_) {
        present_ = present;
        emit changed(present_);
    }
    // Checked after changed, so that a first answer that finds a tray emits changed before
    // settled.
    if (Settled() && !settled_) {
        settled_ = true;
        emit settled();
    }
}

}  // namespace darvelio
