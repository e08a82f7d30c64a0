// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/application_service.h"

#include <QDBusError>

namespace darvelio {

namespace {

QString StringIn(const QVariantMap& platformData, const char* key)
{
    const QVariant value = platformData.value(QString::fromLatin1(key));
    // A missing key or a value of another type gives an empty string.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

}  // namespace

WindowRequest RequestOf(const CommandLine& commandLine)
{
    WindowRequest request;
    request.lookup = commandLine.lookup;
    request.word = QString::fromUtf8(commandLine.lookupWord);
    request.activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return request;
}

ApplicationService::ApplicationService(QObject* parent) : QObject(parent) {}

void ApplicationService::SetTaker(Taker taker)
{
    taker_ = std::move(taker);
    // A request that came before any taker was set is handed over now, once, and then dropped.
    if (kept_) {
        taker_(*kept_);
        kept_.reset();
    }
}

void ApplicationService::Activate(const QVariantMap& platformData)
{
    // Activation and opening files both become a request with no lookup; the list of files is not
    // read.
    Take({}, platformData);
}

void ApplicationService::Open(const QStringList&, const QVariantMap& platformData)
{
    Take({}, platformData);
}

void ApplicationService::ActivateAction(const QString& name, const QVariantList& parameter,
                                        const QVariantMap& platformData)
{
    WindowRequest request;
    // The word lookup needs exactly one string parameter, the selection lookup none; any other
    // name or parameter shape is refused.
    if (name == QLatin1String(kLookupAction) && parameter.size() == 1 &&
        parameter.front().typeId() == QMetaType::QString) {
        request.lookup = LookupRequest::Word;
        request.word = parameter.front().toString();
    } else if (name == QLatin1String(kLookupSelectionAction) && parameter.isEmpty()) {
        request.lookup = LookupRequest::Selection;
    } else {
        // Another program on the bus may call anything: only the two actions, each with
        // its own parameter, are taken.
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No action %1 with this parameter").arg(name));
        return;
    }
    Take(std::move(request), platformData);
}

void ApplicationService::Take(WindowRequest request, const QVariantMap& platformData)
{
    // The activation token wins; the startup id is read only when the token is missing, not a
    // string or empty.
    request.activationToken = StringIn(platformData, kActivationTokenKey);
    if (request.activationToken.isEmpty())
        request.activationToken = StringIn(platformData, kStartupIdKey);
    // Without a taker only the latest request is kept, replacing any earlier one.
    if (taker_)
        taker_(request);
    else
        kept_ = std::move(request);
}

}  // namespace darvelio
