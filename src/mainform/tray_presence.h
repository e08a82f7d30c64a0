// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace darvelio {

class StatusNotifierWatch;
class XEmbedTrayWatch;

// Whether there is a system tray for the program's icon, followed while the program runs.
// Qt chooses between a StatusNotifierItem and an XEmbed icon once, when the first tray
// icon is created; so until a tray is first found either kind counts, and from then on
// only the kind that was found.
class TrayPresence : public QObject {
    Q_OBJECT

public:
    explicit TrayPresence(QObject* parent = nullptr);

    bool Present() const { return present_; }

signals:
    void changed(bool present);

private:
    enum class Kind { NotYetFound, StatusNotifier, XEmbed };

    bool KindPresent() const;
    void Update();

    StatusNotifierWatch* statusNotifier_;
    XEmbedTrayWatch* xembed_;
    Kind kind_ = Kind::NotYetFound;
    bool present_ = false;
};

}  // namespace darvelio
