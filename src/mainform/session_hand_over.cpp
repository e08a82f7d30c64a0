// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/session_hand_over.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "view/window_rules.h"

namespace darvelio {

namespace {

// How long a start waits for the program that holds the name: a program that was
// stopped or hangs does not keep the user from a window.
constexpr int kHolderAnswerMilliseconds = 1000;

QDBusMessage HandOverCall(const CommandLine& commandLine)
{
    const QString service = QString::fromLatin1(kApplicationId);
    const QString path = QString::fromLatin1(kApplicationPath);
    if (AsksToStartInTray(commandLine)) {
        // A start in the tray asks for nothing but leaves the running program as it is.
        return QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Peer"),
                                              QStringLiteral("Ping"));
    }
    const WindowRequest request = RequestOf(commandLine);
    QVariantMap platformData;
    if (!request.activationToken.isEmpty())
        platformData.insert(QString::fromLatin1(kActivationTokenKey), request.activationToken);
    const QString interface = QString::fromLatin1(kApplicationInterface);
    if (request.lookup == LookupRequest::None) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Activate"));
        call << platformData;
        return call;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("ActivateAction"));
    if (request.lookup == LookupRequest::Word)
        call << QString::fromLatin1(kLookupAction) << QVariantList{request.word};
    else
        call << QString::fromLatin1(kLookupSelectionAction) << QVariantList{};
    call << platformData;
    return call;
}

SessionHandOver::Outcome TakeNameOrHandOver(const CommandLine& commandLine, ApplicationService& service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return SessionHandOver::Outcome::OnItsOwn;
    // The object answers before the name is had, so that a start that finds the name
    // always finds the object too.
    const QString path = QString::fromLatin1(kApplicationPath);
    bus.registerObject(path, &service, QDBusConnection::ExportScriptableSlots);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> taken = bus.interface()->registerService(
        QString::fromLatin1(kApplicationId), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (taken.isValid() && taken.value() == QDBusConnectionInterface::ServiceRegistered)
        return SessionHandOver::Outcome::NameTaken;
    bus.unregisterObject(path);
    if (!taken.isValid())
        return SessionHandOver::Outcome::OnItsOwn;
    const QDBusMessage answer = bus.call(HandOverCall(commandLine), QDBus::Block, kHolderAnswerMilliseconds);
    return answer.type() == QDBusMessage::ReplyMessage ? SessionHandOver::Outcome::HandedOver
                                                       : SessionHandOver::Outcome::OnItsOwn;
}

}  // namespace

SessionHandOver::SessionHandOver(const CommandLine& commandLine, ApplicationService& service)
    : outcome_(std::async(std::launch::async, TakeNameOrHandOver, commandLine, std::ref(service)))
{
}

SessionHandOver::~SessionHandOver()
{
    HandedOver();
}

bool SessionHandOver::HandedOver()
{
    if (!known_)
        known_ = outcome_.get();
    return *known_ == Outcome::HandedOver;
}

}  // namespace darvelio
