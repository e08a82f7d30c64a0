// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace darvelio {

class StatusNotifierWatch;
class XEmbedTrayWatch;

// Whether there is a system tray for the program's icon, followed while the program runs.
// Qt chooses between a StatusNotifierItem and an XEmbed icon once, when the first tray
// icon is created; so until a tray is first found either kind counts, and from then on
// only the kind that was found. Nothing counts before the StatusNotifierWatcher has
// answered, since Qt prefers its tray when both are there.
class TrayPresence : public QObject {
    Q_OBJECT

public:
    explicit TrayPresence(QObject* parent = nullptr);

    bool Present() const { return present_; }
    // Whether the first answer about the tray is in.
    bool Settled() const;

signals:
    void changed(bool present);
    // Once, when the first answer comes in (after changed, if that came with it).
    void settled();

private:
    enum class Kind { NotYetFound, StatusNotifier, XEmbed };

    bool KindPresent() const;
    void Update();

    StatusNotifierWatch* statusNotifier_;
    XEmbedTrayWatch* xembed_;
    Kind kind_ = Kind::NotYetFound;
    bool present_ = false;
    bool settled_ = false;
};

}  // namespace darvelio
