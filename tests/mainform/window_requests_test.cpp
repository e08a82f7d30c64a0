// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"
#include "mainform/application_service.h"
#include "mainform/window_requests.h"

using darvelio::ApplicationService;
using darvelio::testing::MainWindowFixture;

// The calls of org.freedesktop.Application, made on the service as the session bus makes
// them, carried out on the window as another start of the program or the desktop asks.
class WindowRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void activateShowsTheHiddenWindowAsTheTrayDoes();
    void lookupShowsTheWindowWithTheWordUpToItsLineBreak();
    void lookupSelectionTakesTheFirstLineWithoutBlanks();
    void lookupSelectionReadsAgainWhenTheWindowGetsTheFocus();
    void otherActionsAndParametersAreRefused();
    void requestsBeforeTheWindowAreKeptUntilItTakesThem();
    void theActivationTokenIsLeftForThePlatformsRaise();
};

namespace {

void Connect(ApplicationService& service, MainWindowFixture& fixture)
{
    service.SetTaker([&form = fixture.Form()](const darvelio::WindowRequest& request) {
        darvelio::TakeWindowRequest(form, request);
    });
}

// Waits for the lookup that follows a change of the search text.
void WaitForLookup(MainWindowFixture& fixture)
{
    QSignalSpy lookups(&fixture.WaitSearch(), &QTimer::timeout);
    QVERIFY(lookups.wait(5000));
}

}  // namespace

void WindowRequestsTest::activateShowsTheHiddenWindowAsTheTrayDoes()
{
    MainWindowFixture fixture({"--hide"});
    ApplicationService service;
    Connect(service, fixture);
    fixture.Search("Haus");
    QVERIFY(!fixture.Form().isVisible());
    service.Activate({});
    QVERIFY(fixture.Form().isVisible());
    QVERIFY(!fixture.TrayMenuItem("TrayMenuShow").isEnabled());
    QVERIFY(fixture.TrayMenuItem("TrayMenuHide").isEnabled());
    // The search is kept, and drawn on showing.
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("Haus"));
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridDeut), QString("Haus "));
    // Open shows the window as well; there are no files to open.
    fixture.Form().TrayIconClick();
    QVERIFY(!fixture.Form().isVisible());
    service.Open({"file:///tmp/x.txt"}, {});
    QVERIFY(fixture.Form().isVisible());
}

void WindowRequestsTest::lookupShowsTheWindowWithTheWordUpToItsLineBreak()
{
    MainWindowFixture fixture({"--hide"});
    ApplicationService service;
    Connect(service, fixture);
    service.ActivateAction(darvelio::kLookupAction, {QString("Hund\nKatze")}, {});
    QVERIFY(fixture.Form().isVisible());
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("Hund"));
    WaitForLookup(fixture);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridDeut), QString("Hund "));
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("hundo "));
}

void WindowRequestsTest::lookupSelectionTakesTheFirstLineWithoutBlanks()
{
    MainWindowFixture fixture({"--hide"});
    ApplicationService service;
    Connect(service, fixture);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // The offscreen platform has no selection: the clipboard counts.
    QVERIFY(!clipboard.supportsSelection());
    clipboard.setText(" \tAuto  \nzweite Zeile");
    service.ActivateAction(darvelio::kLookupSelectionAction, {}, {});
    QVERIFY(fixture.Form().isVisible());
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("Auto"));
    WaitForLookup(fixture);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridDeut), QString("Auto "));
}

void WindowRequestsTest::lookupSelectionReadsAgainWhenTheWindowGetsTheFocus()
{
    MainWindowFixture fixture({"--hide"});
    ApplicationService service;
    Connect(service, fixture);
    fixture.Search("Haus");
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.clear();
    // Nothing offered yet, as on Wayland to a program in the background: the search
    // text stays.
    service.ActivateAction(darvelio::kLookupSelectionAction, {}, {});
    QVERIFY(fixture.Form().isVisible());
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("Haus"));
    // Offered once the window has the focus.
    clipboard.setText("Baum");
    QTRY_COMPARE(fixture.Ui().SearchWord->text(), QString("Baum"));
    // Only that once: a later change of the clipboard is not looked up.
    fixture.Form().TrayIconClick();
    clipboard.setText("Auto");
    service.Activate({});
    QTRY_VERIFY(QGuiApplication::focusWindow() == fixture.Form().windowHandle());
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("Baum"));
}

void WindowRequestsTest::otherActionsAndParametersAreRefused()
{
    MainWindowFixture fixture({"--hide"});
    ApplicationService service;
    Connect(service, fixture);
    service.ActivateAction(darvelio::kLookupAction, {}, {});
    service.ActivateAction(darvelio::kLookupAction, {42}, {});
    service.ActivateAction(darvelio::kLookupAction, {QString("a"), QString("b")}, {});
    service.ActivateAction(darvelio::kLookupSelectionAction, {QString("Hund")}, {});
    service.ActivateAction("quit", {}, {});
    QVERIFY(!fixture.Form().isVisible());
    QCOMPARE(fixture.Ui().SearchWord->text(), QString());
}

void WindowRequestsTest::requestsBeforeTheWindowAreKeptUntilItTakesThem()
{
    ApplicationService service;
    service.ActivateAction(darvelio::kLookupAction, {QString("Baum")}, {});
    MainWindowFixture fixture({"--hide"});
    QVERIFY(!fixture.Form().isVisible());
    Connect(service, fixture);
    QVERIFY(fixture.Form().isVisible());
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("Baum"));
}

void WindowRequestsTest::theActivationTokenIsLeftForThePlatformsRaise()
{
    MainWindowFixture fixture({"--hide"});
    ApplicationService service;
    Connect(service, fixture);
    qunsetenv("XDG_ACTIVATION_TOKEN");
    service.Activate({{darvelio::kActivationTokenKey, QString("token-1")}});
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-1"));
    // Launchers on Wayland give the token as the start-up id too.
    service.Activate({{darvelio::kStartupIdKey, QString("token-2")}});
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-2"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

QTEST_MAIN(WindowRequestsTest)
#include "window_requests_test.moc"
