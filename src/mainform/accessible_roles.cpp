// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "mainform/result_announcer.h"
#include "mainform/tfmainform.h"

namespace darvelio {

namespace {

// Reports a ResultAnnouncer as a notification whose accessible name is always the announcer's
// current Text(), so a screen reader reads what it shows; every other text kind comes from the
// plain widget interface.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(ResultAnnouncer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ResultAnnouncer*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

// Asked by Qt for each object's accessible interface; returning nullptr leaves any other object to
// the interfaces Qt makes itself.
QAccessibleInterface* AccessibleWithRole(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<ResultAnnouncer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* window = qobject_cast<TFmainform*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    // A function-local static is initialised once, even with calls from several threads, so the
    // factory is installed only on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleWithRole);
        return true;
    }();
    (void)installed;
}

}  // namespace darvelio
