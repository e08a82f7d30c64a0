// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QWindow>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include "main_window_fixture.h"
#include "mainform/star_icon.h"
#include "mainform/tray_icon.h"
#include "program_info.h"
#include "view/program_texts.h"

using darvelio::testing::MainWindowFixture;
using darvelio::testing::ModalBoxAnswerer;
using darvelio::TFmainform;

namespace {

// Six blank strings, one for each of the six rows a result grid always has; a grid matches this
// when no list was loaded for it.
const QStringList kEmptyRows = {"", "", "", "", "", ""};

// The system's description of an error, in the user's language.
QString SystemText(int error)
{
    // The system text is taken through the local 8-bit encoding so that the expected message
    // follows the locale, as the program's own error text does, and is not a fixed literal.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads only the clipboard's plain text; the clipboard is shared by all tests, so each test that
// reads it first writes to it, by a key or by setText.
QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

}  // namespace

// QTest runs each private slot as one test, and each slot ending in _data as the table of rows for
// the test of the same name, which then runs once per row. Each test builds its own
// MainWindowFixture, so windows, timers and lists never carry over between tests.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void startUpSetsLayoutFontsAndRowHeights();
    void instructionsAndTrayMenuTexts();
    void hideOption_data();
    void hideOption();
    void withoutATrayTheWindowNeverHides();
    void aTrayThatGoesShowsTheWindowAndALateOneTakesIt();
    void typingWithinAPauseLooksUpOnce();
    void resultWindowsAfterLookupAndNavigation();
    void navigationKeysIgnoreModifiers();
    void escapeStartsOver();
    void clipboardCommandsWorkOnTheWholeText();
    void pasteWithoutTextChangesNothing();
    void functionKeysCopyTheSelectedEntries();
    void focusStaysInTheSearchBox();
    void rowListsTakeNoMouseInput();
    void trayClicksAndMenuKeepStatesConsistent();
    void aMinimisedWindowComesBackFromTheTray_data();
    void aMinimisedWindowComesBackFromTheTray();
    void sizeRule();
    void maximiseReturnsToTheFixedSize();
    void iconsComeInEverySizeWithSmoothEdges();
    void screenReadersGetNamesAndRoles();
    void screenReadersHearEachNewSelection();
    void aboutBox();
    void missingGermanFileShowsTheErrorBoxAndGoesOnWithEmptyLists();
    void missingEsperantoFileKeepsTheGermanList();
    void abortInTheErrorBoxEndsTheProgram();
    void escapeInTheErrorBoxCountsAsOk();
    void noSecondErrorBoxWhileOneIsOpen();
    void quitWhileHiddenEndsTheEventLoopAndReleasesTheLists();
};

// Start-up state: a fixed 850x520 window that can be minimised but not maximised, nine controls in
// the same font, two six-row grids and three read-only text panes at fixed places.
void MainFormTest::startUpSetsLayoutFontsAndRowHeights()
{
    MainWindowFixture fixture;
    auto& ui = fixture.Ui();
    QCOMPARE(fixture.Form().windowTitle(),
             QString::fromUtf8("Darvelio %1 - Deutsch-Esperanto-Wörterbuch / Germano-Esperanto-Vortaro")
                 .arg(QString::fromUtf8(darvelio::kProgramShortVersion.data(), darvelio::kProgramShortVersion.size())));
    QCOMPARE(fixture.Form().size(), QSize(850, 520));
    QVERIFY(fixture.Form().isVisible());
    QVERIFY(!(fixture.Form().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(fixture.Form().windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what hold the window at one size; sizeRule checks that
    // this stays true after outside resizes.
    QCOMPARE(fixture.Form().minimumSize(), fixture.Form().maximumSize());

    const QList<QWidget*> fontControls = {ui.MemoAnleitung, ui.LabelFrage, ui.SearchWord, ui.GroupEspDeu, ui.MemoDeut,
                                          ui.GridEspa,      ui.GroupDeuEsp, ui.MemoEspa,  ui.GridDeut};
    for (QWidget* control : fontControls) {
        QCOMPARE(control->font().family(), QString("Sans"));
        QCOMPARE(control->font().pixelSize(), 16);
    }
    // Both grids must match exactly, because navigation and the accessible cell checks treat them
    // as the same six-row, one-column list.
    for (QTableWidget* grid : {ui.GridEspa, ui.GridDeut}) {
        QCOMPARE(grid->rowCount(), 6);
        QCOMPARE(grid->columnCount(), 1);
        QVERIFY(!grid->horizontalHeader()->isVisible() && !grid->verticalHeader()->isVisible());
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
        QVERIFY(grid->isEnabled());
        // Six rows of 22 pixels make 132, so the 134-pixel grid height leaves 2 pixels over them
        // and no row is cut off, which is why both scroll bars can stay off.
        for (int row = 0; row < 6; ++row)
            QCOMPARE(grid->rowHeight(row), 22);
        // The one column fills the whole viewport, so each row is a single full-width line.
        QCOMPARE(grid->columnWidth(0), grid->viewport()->width());
        // Grid geometry is relative to the grid's own group box, so both grids sit at the same
        // offset inside their groups.
        QCOMPARE(grid->geometry(), QRect(1, 1, 400, 134));
    }
    for (QPlainTextEdit* memo : {ui.MemoAnleitung, ui.MemoDeut, ui.MemoEspa}) {
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    QCOMPARE(ui.SearchWord->pos(), QPoint(435, 120));
    QCOMPARE(ui.SearchWord->width(), 408);
    QCOMPARE(ui.GroupEspDeu->geometry(), QRect(6, 158, 837, 167));
    QCOMPARE(ui.GroupDeuEsp->geometry(), QRect(6, 341, 837, 168));
    QCOMPARE(ui.MemoAnleitung->geometry(), QRect(6, 3, 840, 109));
    QCOMPARE(ui.LabelFrage->pos(), QPoint(14, 126));
    // A 300 ms countdown between the last key and the lookup; typingWithinAPauseLooksUpOnce
    // depends on keys 60 ms apart staying inside it and 500 ms gaps going past it.
    QCOMPARE(fixture.WaitSearch().interval(), 300);
    QCOMPARE(ui.GroupEspDeu->title(), QString("Esperanto/Esperanta => Deutsch/Germana (F1)"));
    QCOMPARE(ui.GroupDeuEsp->title(), QString("Deutsch/Germana => Esperanto/Esperanta (F2)"));
    QCOMPARE(ui.LabelFrage->text(), QString::fromUtf8("Welches Wort suchst du? / Kiun vorton vi serĉas?"));
}

void MainFormTest::instructionsAndTrayMenuTexts()
{
    MainWindowFixture fixture;
    QCOMPARE(fixture.Ui().MemoAnleitung->toPlainText(),
             QString::fromUtf8(
                 "Verwende für die Suche normale deutsche Umlaute und für die Esperanto-Sonderzeichen die normalen "
                 "Zeichen oder die\n"
                 "x-Schreibweise, z.B. \"cxarma\" statt \"cârma\". Vorsilben werden \"mal~\" geschrieben, Nachsilben "
                 "\"~eg~\" und Endungen \"~o\".\n"
                 "\n"
                 "Por la serĉo uzu normalajn germanajn umlaŭtojn kaj por esperantaj specialaj literoj uzu normalajn "
                 "literojn aŭ la\n"
                 "x-skribmanieron, ekz. \"cxarma\"  anstataŭ \"cârma\". Prefiksoj estu skribataj \"mal~\", sufiksoj "
                 "\"~eg~\" kaj finaĵoj \"~o\"."));
    QStringList captions;
    QStringList names;
    // Names and captions are compared as ordered lists, so the test checks the order of the menu
    // entries as well as their texts.
    for (const QAction* item : fixture.TrayMenu().actions()) {
        captions << item->text();
        names << item->objectName();
    }
    QCOMPARE(names, QStringList({"TrayMenuShow", "TrayMenuHide", "TrayMenuAbout", "TrayMenuQuit"}));
    QCOMPARE(captions, QStringList({QString::fromUtf8("Fenster anzeigen / Vidu fenestron"),
                                    QString::fromUtf8("Fenster verbergen / Kaŝu fenestron"),
                                    QString::fromUtf8("Über Darvelio / Pri Darvelio"),
                                    QString::fromUtf8("Darvelio beenden / Fermu Darvelion")}));
    QVERIFY(fixture.TrayIcon().toolTip().isEmpty());
    // The tray icon must show this exact menu object, which is the one TrayMenuItem looks items up
    // in.
    QCOMPARE(fixture.TrayIcon().contextMenu(), &fixture.TrayMenu());
}

// Accepted: "-hide", "--hide", and "--hide" followed by "=" and any value, at any place among the
// other arguments. Rejected: no dash, a slash, a capital letter, and a single dash followed by a
// value.
void MainFormTest::hideOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startsHidden");
    QTest::newRow("-hide") << QStringList{"-hide"} << true;
    QTest::newRow("--hide") << QStringList{"--hide"} << true;
    QTest::newRow("--hide=") << QStringList{"--hide="} << true;
    QTest::newRow("--hide=x among others") << QStringList{"datei", "--hide=x", "-v"} << true;
    QTest::newRow("hide") << QStringList{"hide"} << false;
    QTest::newRow("/hide") << QStringList{"/hide"} << false;
    QTest::newRow("-Hide") << QStringList{"-Hide"} << false;
    QTest::newRow("-hide=x") << QStringList{"-hide=x"} << false;
    QTest::newRow("none") << QStringList{} << false;
}

void MainFormTest::hideOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startsHidden);
    MainWindowFixture fixture(arguments);
    QCOMPARE(fixture.Form().isVisible(), !startsHidden);
    // The Show and Hide entries are always enabled opposite to each other, and Show is enabled
    // only while the window is not on screen.
    QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), startsHidden);
    QCOMPARE(fixture.TrayMenuItem("TrayMenuHide").isEnabled(), !startsHidden);
    // Both lists are loaded before the window can first be shown.
    QCOMPARE(fixture.Form().State().lists.countEspa, 10);
    // Ten Esperanto and six German entries, the same counts that the navigation steps in
    // resultWindowsAfterLookupAndNavigation run into.
    QCOMPARE(fixture.Form().State().lists.countDeut, 6);
    if (startsHidden) {
        // The first lookup runs while hidden; the first tray click shows the results.
        QSignalSpy lookups(&fixture.WaitSearch(), &QTimer::timeout);
        // The lookup after start-up starts by itself; waiting up to 2000 ms for the timer to fire
        // covers the 300 ms countdown with a wide margin.
        QVERIFY(lookups.wait(2000));
        fixture.Form().TrayIconClick();
        QVERIFY(fixture.Form().isVisible());
        // The selected entry always sits in the third row (index 2), so at the top of the list the
        // two rows above it stay blank; each headword is shown with a trailing blank.
        QCOMPARE(fixture.Rows(*fixture.Ui().GridEspa), QStringList({"", "", "arbo ", "auxto ", "birdo ", "cxarma "}));
        QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), false);
        QCOMPARE(fixture.TrayMenuItem("TrayMenuHide").isEnabled(), true);
    }
}

void MainFormTest::withoutATrayTheWindowNeverHides()
{
    // The second argument starts the fixture without a system tray, so "-hide" has no effect and
    // the window must show, since nothing else could bring it back.
    MainWindowFixture fixture({"-hide"}, false);
    QVERIFY(fixture.Form().isVisible());
    fixture.Form().TrayMenuHideClick();
    // Hide and a tray click both do nothing while there is no tray to bring the window back from.
    fixture.Form().TrayIconClick();
    QVERIFY(fixture.Form().isVisible());
}

void MainFormTest::aTrayThatGoesShowsTheWindowAndALateOneTakesIt()
{
    MainWindowFixture fixture({"-hide"}, false);
    // Without a tray no QSystemTrayIcon object is created.
    QVERIFY(!fixture.Form().findChild<QSystemTrayIcon*>());

    // Once a tray appears the icon is made and shown, and from then on a tray click hides the
    // window.
    fixture.Form().Tray().SetTrayPresent(true);
    QVERIFY(fixture.TrayIcon().isVisible());
    fixture.Form().TrayIconClick();
    QVERIFY(fixture.Form().isHidden());
    QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), true);

    // When the tray goes away the hidden window is shown again, so the user is never left without
    // a window and without an icon.
    fixture.Form().Tray().SetTrayPresent(false);
    QVERIFY(fixture.Form().isVisible());
    QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), false);
    fixture.Form().TrayMenuHideClick();
    QVERIFY(fixture.Form().isVisible());

    // The icon is made once; it follows the next tray by itself.
    fixture.Form().Tray().SetTrayPresent(true);
    // Still one icon after the tray comes back: the icon is not created a second time.
    QCOMPARE(fixture.Form().findChildren<QSystemTrayIcon*>().size(), 1);
    fixture.Form().TrayMenuHideClick();
    QVERIFY(fixture.Form().isHidden());
}

void MainFormTest::typingWithinAPauseLooksUpOnce()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    QSignalSpy lookups(&fixture.WaitSearch(), &QTimer::timeout);
    // Three keys 60 ms apart take about 180 ms, less than the 300 ms countdown, and each key
    // starts the countdown again, so nothing fires while typing and the selection is still the
    // start-up one.
    QTest::keyClicks(fixture.Ui().SearchWord, "kat", Qt::NoModifier, 60);
    QCOMPARE(lookups.count(), 0);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("arbo "));
    // 700 ms after the last key is well past 300 ms, so exactly one lookup has fired, for the
    // whole word "kat".
    QTest::qWait(700);
    QCOMPARE(lookups.count(), 1);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("kato "));

    // A pause longer than the countdown between two letters looks up each part.
    fixture.Key(Qt::Key_Escape);
    // The count is cleared right after Escape, before its countdown ends; typing "d" starts that
    // countdown again, so only the lookups for "d" and for "do" are counted, which makes two.
    lookups.clear();
    QTest::keyClick(fixture.Ui().SearchWord, 'd');
    QTest::qWait(500);
    QTest::keyClick(fixture.Ui().SearchWord, 'o');
    QTest::qWait(500);
    QCOMPARE(lookups.count(), 2);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("domo "));
}

void MainFormTest::resultWindowsAfterLookupAndNavigation()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    auto& ui = fixture.Ui();
    // With an empty search both lists select their first entry; the panes show the translation of
    // each list's selected entry.
    QCOMPARE(fixture.Rows(*ui.GridEspa), QStringList({"", "", "arbo ", "auxto ", "birdo ", "cxarma "}));
    QCOMPARE(fixture.Rows(*ui.GridDeut), QStringList({"", "", QString::fromUtf8("Änderung "), "Apfel ", "Auto ", "Baum "}));
    QCOMPARE(ui.MemoDeut->toPlainText(), QString("Baum"));
    QCOMPARE(ui.MemoEspa->toPlainText(), QString("sxangxo"));

    // ŝ and ĝ are looked up in x-notation; the German list has no such word and
    // lands behind its last entry, clamped to it.
    fixture.Search(QString::fromUtf8("ŝanĝo"));
    // "sxangxo" in the third row with three blank rows after it means it is the last of the ten
    // Esperanto entries.
    QCOMPARE(fixture.Rows(*ui.GridEspa), QStringList({"kato ", "pomo ", "sxangxo ", "", "", ""}));
    QCOMPARE(ui.MemoDeut->toPlainText(), QString::fromUtf8("Änderung, Wechsel"));
    QCOMPARE(fixture.SelectedRow(*ui.GridDeut), QString("Hund "));

    // One navigation key, followed by the selection expected in each list and the German
    // translation pane after it.
    struct Step { int key; QString espaRow; QString deutRow; QString memoDeut; };
    // Each key moves both lists at once, each clamped to its own range: Esperanto runs from arbo
    // (0) to sxangxo (9), German from Änderung (0) to Hund (5), and a page is five rows. Thus
    // PageDown from auxto (1) reaches hundo (6) while German goes 1+5=6, clamped to Hund (5);
    // PageUp from sxangxo (9) reaches domo (4) and German goes 5-5=0; PageUp from cxarma (3)
    // clamps to arbo (0).
    const Step steps[] = {
        {Qt::Key_Home, "arbo ", QString::fromUtf8("Änderung "), "Baum"},
        {Qt::Key_Down, "auxto ", "Apfel ", "Auto"},
        {Qt::Key_PageDown, "hundo ", "Hund ", "Hund"},  // German has 6 entries: straight to its last
        {Qt::Key_Down, "kato ", "Hund ", "Katze"},      // the German list stays at its end
        {Qt::Key_End, "sxangxo ", "Hund ", QString::fromUtf8("Änderung, Wechsel")},
        {Qt::Key_Down, "sxangxo ", "Hund ", QString::fromUtf8("Änderung, Wechsel")},
        {Qt::Key_PageUp, "domo ", QString::fromUtf8("Änderung "), "Haus"},  // from 5: to the first
        {Qt::Key_Up, "cxarma ", QString::fromUtf8("Änderung "), "reizend"},
        {Qt::Key_PageUp, "arbo ", QString::fromUtf8("Änderung "), "Baum"},
        {Qt::Key_Up, "arbo ", QString::fromUtf8("Änderung "), "Baum"},
    };
    for (const Step& step : steps) {
        fixture.Key(step.key);
        QCOMPARE(fixture.SelectedRow(*ui.GridEspa), step.espaRow);
        QCOMPARE(fixture.SelectedRow(*ui.GridDeut), step.deutRow);
        QCOMPARE(ui.MemoDeut->toPlainText(), step.memoDeut);
    }
    // Navigating changes only the selections, never the search text.
    QCOMPARE(ui.SearchWord->text(), QString::fromUtf8("ŝanĝo"));
}

void MainFormTest::navigationKeysIgnoreModifiers()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("domo");
    // Selects "om" (start 1, length 2), so the test can see whether the keys below reached the
    // search box.
    fixture.Ui().SearchWord->setSelection(1, 2);
    // Shift+Down still moves the list by one entry, from domo to floro, instead of extending the
    // text selection.
    fixture.Key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("floro "));
    // Ctrl+End goes to the last entry just as End does.
    fixture.Key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("sxangxo "));
    // The keys went no further: the search box's text and selection are as they were.
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("domo"));
    QCOMPARE(fixture.Ui().SearchWord->selectedText(), QString("om"));
}

void MainFormTest::escapeStartsOver()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("pomo");
    QSignalSpy lookups(&fixture.WaitSearch(), &QTimer::timeout);
    // Escape empties the box, puts both lists back on their first entries and starts the countdown
    // for the empty text.
    fixture.Key(Qt::Key_Escape);
    QCOMPARE(fixture.Ui().SearchWord->text(), QString());
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("arbo "));
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridDeut), QString::fromUtf8("Änderung "));
    QVERIFY(fixture.WaitSearch().isActive());
    // The countdown that Escape started does fire a lookup.
    QVERIFY(lookups.wait(2000));

    // With an empty box no search starts.
    fixture.Key(Qt::Key_Down);
    fixture.Key(Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("arbo "));
    // Escape on an already empty box still resets the selection, but starts no countdown.
    QVERIFY(!fixture.WaitSearch().isActive());
}

void MainFormTest::clipboardCommandsWorkOnTheWholeText()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    QLineEdit& box = *fixture.Ui().SearchWord;
    // The "c" goes into the text, so only the Ctrl combinations below count as clipboard commands.
    QTest::keyClicks(&box, "katoc");  // a plain c is typed
    QCOMPARE(box.text(), QString("katoc"));
    box.setSelection(0, 2);
    // Ctrl+C copies the whole text although only the first two letters are selected, and leaves
    // the box as it was.
    fixture.Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QString("katoc"));
    QCOMPARE(box.text(), QString("katoc"));

    // Ctrl+Shift+X cuts the whole text: the clipboard gets it and the box is emptied, so the Shift
    // key changes nothing.
    fixture.Key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), QString("katoc"));
    QCOMPARE(box.text(), QString());

    box.setText("domo");
    QGuiApplication::clipboard()->setText("hundo");
    // Paste replaces the whole text, not just the part at the caret, and puts the caret at the end
    // (5 for "hundo").
    fixture.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("hundo"));
    QCOMPARE(box.cursorPosition(), 5);
    QSignalSpy lookups(&fixture.WaitSearch(), &QTimer::timeout);
    // The pasted text is looked up like typed text, after the countdown.
    QVERIFY(lookups.wait(2000));
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("hundo "));

    // Ctrl+C of an empty box leaves an empty text on the clipboard.
    box.clear();
    fixture.Key(Qt::Key_C, Qt::ControlModifier);
    // Copying an empty box writes an empty text rather than leaving the clipboard as it was.
    QCOMPARE(ClipboardText(), QString());
}

void MainFormTest::pasteWithoutTextChangesNothing()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("domo");
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* picture = new QMimeData;
    // Image data only, with no text part, so there is nothing to paste.
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    fixture.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("domo"));
    // Since nothing was pasted, no countdown was started.
    QVERIFY(!fixture.WaitSearch().isActive());
}

void MainFormTest::functionKeysCopyTheSelectedEntries()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("hundo");
    // Counts clipboard writes, to show that one F1 press writes only once.
    QSignalSpy clipboardChanges(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    fixture.Key(Qt::Key_F1);
    // F1 copies the selected Esperanto entry and its German translation in the form "Esperanto =
    // German".
    QCOMPARE(ClipboardText(), QString("hundo = Hund"));
    QCOMPARE(clipboardChanges.count(), 1);  // the key went on, but was taken only once
    // F2 copies the selected German entry first, and a modifier does not change which list is
    // taken.
    fixture.Key(Qt::Key_F2, Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), QString("Hund = hundo"));
    // Up moves the German list from Hund (5) to Haus (4), so the next F2 copies a different pair.
    fixture.Key(Qt::Key_Up);
    fixture.Key(Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QString("Haus = domo"));
    // Copying by function key leaves the search text as it is.
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("hundo"));
}

void MainFormTest::focusStaysInTheSearchBox()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    QLineEdit& box = *fixture.Ui().SearchWord;
    // QTRY_VERIFY waits, because focus arrives through events after the window is shown.
    QTRY_VERIFY(box.hasFocus());
    box.setText("domo");
    // Focus moved away by a mouse reason still returns to the search box.
    fixture.Ui().MemoDeut->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box.hasFocus());
    fixture.Key(Qt::Key_Tab);
    QTRY_VERIFY(box.hasFocus());
    // Gaining the focus puts the caret at the end, with nothing selected.
    QTRY_COMPARE(box.cursorPosition(), 4);
    QVERIFY(!box.hasSelectedText());
}

void MainFormTest::rowListsTakeNoMouseInput()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    for (QTableWidget* grid : {fixture.Ui().GridEspa, fixture.Ui().GridDeut}) {
        // The point 60 pixels down the viewport lies in the third row (60 / 22 = 2, rounded down)
        // and is mapped into the form's coordinates for childAt.
        const QPoint inside = grid->viewport()->mapTo(&fixture.Form(), QPoint(20, 60));
        QWidget* hit = fixture.Form().childAt(inside);
        // Something other than the grid or its viewport is found at that point, so mouse clicks
        // never reach the rows.
        QVERIFY(hit != grid && hit != grid->viewport());
        // The grids stay enabled although they take no mouse input, so they are not drawn with the
        // disabled colours.
        QVERIFY(grid->isEnabled() && grid->parentWidget()->isEnabled());
        // The selection colours stay those of the active window.
        QCOMPARE(grid->palette().color(QPalette::Inactive, QPalette::Highlight),
                 grid->palette().color(QPalette::Active, QPalette::Highlight));
    }
}

void MainFormTest::trayClicksAndMenuKeepStatesConsistent()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("kato");
    TFmainform& form = fixture.Form();
    // Checks in one step that visibility and both tray menu entries agree; Show is enabled exactly
    // when the window is not on screen.
    const auto expectShown = [&](bool shown) {
        QCOMPARE(form.isVisible(), shown);
        QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), !shown);
        QCOMPARE(fixture.TrayMenuItem("TrayMenuHide").isEnabled(), shown);
    };
    // A tray click toggles the window; both paths below (menu and click) must leave the same
    // states.
    form.TrayIconClick();
    expectShown(false);
    form.TrayMenuShowClick();
    expectShown(true);
    form.TrayMenuHideClick();
    expectShown(false);
    // Overwrites a cell while the window is hidden; the check after showing proves that the grid
    // is drawn again from the lists.
    fixture.Ui().GridEspa->item(2, 0)->setText("stale");
    form.TrayIconClick();
    expectShown(true);
    // Shown again with the same search text and positions, redrawn.
    QCOMPARE(fixture.Ui().SearchWord->text(), QString("kato"));
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("kato "));
}

void MainFormTest::aMinimisedWindowComesBackFromTheTray_data()
{
    // The same return path is run once by tray click and once by the menu's Show entry.
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("tray click") << false;
    QTest::newRow("menu Show") << true;
}

void MainFormTest::aMinimisedWindowComesBackFromTheTray()
{
    QFETCH(bool, byMenu);
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("kato");
    TFmainform& form = fixture.Form();
    // QTRY_VERIFY below waits, because minimising takes effect through window-system events.
    form.showMinimized();
    QTRY_VERIFY(form.isMinimized());
    // Minimised, the window is offered to be shown, not hidden.
    QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), true);
    QCOMPARE(fixture.TrayMenuItem("TrayMenuHide").isEnabled(), false);
    // A stale cell, so that the check after restoring proves the rows are drawn again.
    fixture.Ui().GridEspa->item(2, 0)->setText("stale");
    if (byMenu)
        form.TrayMenuShowClick();
    else
        form.TrayIconClick();
    QVERIFY(form.isVisible());
    // Coming back from the tray also ends the minimised state instead of only making the window
    // visible.
    QVERIFY(!form.isMinimized());
    QCOMPARE(fixture.TrayMenuItem("TrayMenuShow").isEnabled(), false);
    QCOMPARE(fixture.TrayMenuItem("TrayMenuHide").isEnabled(), true);
    QCOMPARE(fixture.SelectedRow(*fixture.Ui().GridEspa), QString("kato "));
    // Back on screen, the next click hides it as ever.
    form.TrayIconClick();
    QVERIFY(form.isHidden());
}

void MainFormTest::sizeRule()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    TFmainform& form = fixture.Form();
    // Sizes given from outside, as a window manager would, one after the other. The
    // last finds the fixed size already where the rule puts it.
    struct Case { QSize outside; QSize ruled; };
    // Traced one after the other: 900x600 keeps the width of 900 but goes back to a height of 520;
    // 700x520 is narrower than 850 and goes back to 850; 850x400 and 700x700 both end at 850x520.
    // After each one the minimum and maximum equal the size again, so the window stays fixed.
    const Case cases[] = {
        {{900, 600}, {900, 520}}, {{700, 520}, {850, 520}}, {{850, 400}, {850, 520}}, {{700, 700}, {850, 520}}};
    for (const Case& c : cases) {
        // Resizes the platform window directly, without the widget's own size limits, as an
        // outside resize would.
        form.windowHandle()->resize(c.outside);
        // Delivers the platform's report of the new size to the window.
        QCoreApplication::processEvents();
        QTRY_COMPARE(form.size(), c.ruled);
        QCOMPARE(form.minimumSize(), c.ruled);
        QCOMPARE(form.maximumSize(), c.ruled);
    }
}

void MainFormTest::maximiseReturnsToTheFixedSize()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    TFmainform& form = fixture.Form();
    // Both maximised and full screen are turned back into the normal state at the fixed 850x520
    // size, and the window stays visible.
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        form.setWindowState(state);
        QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
        QTRY_COMPARE(form.size(), QSize(850, 520));
        QVERIFY(form.isVisible());
    }
}

void MainFormTest::iconsComeInEverySizeWithSmoothEdges()
{
    MainWindowFixture fixture;
    // Both icons must offer every size from 16 to 256 pixels, so no platform has to scale them.
    for (const QIcon& icon : {fixture.Form().windowIcon(), fixture.TrayIcon().icon()}) {
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString("no icon of %1 pixels").arg(size)));
    }
    // Each star image is checked at the size it is listed for.
    for (const int size : darvelio::kStarIconSizes) {
        const QImage image = darvelio::StarImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        // A left-edge pixel at half height and the centre are green, a pixel near the top-left
        // corner is white.
        QCOMPARE(image.pixelColor(0, size / 2), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(size / 2, size / 2), QColor(0, 255, 0));
        // Edge pixels between white and green: the star is antialiased.
        int blended = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                blended += image.pixelColor(x, y).red() % 255 != 0;
        // More blended pixels than half the side length, at every size, shows that the star's
        // edges are smoothed.
        QVERIFY2(blended > size / 2, qPrintable(QString("%1 blended pixels at %2").arg(blended).arg(size)));
    }
}

void MainFormTest::screenReadersGetNamesAndRoles()
{
    MainWindowFixture fixture;
    fixture.ShowActive();
    fixture.Search("hundo");
    const auto& ui = fixture.Ui();
    // Looks up the accessibility interface Qt provides for any widget.
    const auto accessible = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };

    QCOMPARE(accessible(&fixture.Form())->role(), QAccessible::Window);
    QCOMPARE(accessible(&fixture.Form())->text(QAccessible::Name), fixture.Form().windowTitle());
    QAccessibleInterface* searchWord = accessible(ui.SearchWord);
    QCOMPARE(searchWord->role(), QAccessible::EditableText);
    // The search box takes its accessible name from the label's text, and the Label relation below
    // points back to that label.
    QCOMPARE(searchWord->text(QAccessible::Name), ui.LabelFrage->text());
    const auto labels = searchWord->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty() && labels.front().first->object() == ui.LabelFrage);

    struct Named { QWidget* control; const char* name; };
    const Named named[] = {
        {ui.GridEspa, "Esperanto-Stichwörter / Esperantaj kapvortoj"},
        {ui.GridDeut, "Deutsche Stichwörter / Germanaj kapvortoj"},
        {ui.MemoDeut, "Deutsche Übersetzung / Germana traduko"},
        {ui.MemoEspa, "Esperanto-Übersetzung / Esperanta traduko"},
        {ui.MemoAnleitung, "Anleitung / Instrukcioj"},
    };
    for (const Named& n : named)
        QCOMPARE(accessible(n.control)->text(QAccessible::Name), QString::fromUtf8(n.name));

    // Rows are read without the blank that ends a headword, and no cell claims the
    // focus that the search box has.
    QAccessibleTableInterface* rows = accessible(ui.GridEspa)->tableInterface();
    QVERIFY(rows);
    // The grid row reads "hundo " with its trailing blank, while the accessible name has none.
    QCOMPARE(rows->cellAt(2, 0)->text(QAccessible::Name), QString("hundo"));
    QVERIFY(rows->cellAt(2, 0)->state().selected);
    for (QTableWidget* grid : {ui.GridEspa, ui.GridDeut})
        for (int row = 0; row < 6; ++row)
            QVERIFY(!accessible(grid)->tableInterface()->cellAt(row, 0)->state().focused);
    QVERIFY(searchWord->state().focused);
}

void MainFormTest::screenReadersHearEachNewSelection()
{
    // The announcement itself reaches a screen reader only through the platform's
    // accessibility bridge, which the end-to-end test runs; here, what it says.
    MainWindowFixture fixture;
    fixture.ShowActive();
    QAccessibleInterface* announcer =
        QAccessible::queryAccessibleInterface(fixture.Form().findChild<QWidget*>("ResultAnnouncer"));
    QVERIFY(announcer);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    // The announcer is reported as invisible, so it adds nothing to the window a sighted user
    // sees.
    QVERIFY(announcer->state().invisible);

    fixture.Search(QString::fromUtf8("ŝanĝo"));
    // The German list ends at "Hund", where the search clamps.
    QCOMPARE(announcer->text(QAccessible::Name), QString::fromUtf8("ŝanĝo = Änderung, Wechsel. Hund = hundo"));
    fixture.Key(Qt::Key_Up);
    QCOMPARE(announcer->text(QAccessible::Name), QString::fromUtf8("pomo = Apfel. Haus = domo"));
    // Focus stays in the search box while the announcement changes.
    QCOMPARE(QApplication::focusWidget(), fixture.Ui().SearchWord);
}

void MainFormTest::aboutBox()
{
    MainWindowFixture fixture;
    // The answerer closes each modal box with Ok and keeps a record of it for the checks below.
    const ModalBoxAnswerer answerer(QMessageBox::Ok);
    fixture.Form().TrayMenuAboutClick();
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    const auto& box = answerer.Boxes().front();
    QCOMPARE(box.title, QString::fromUtf8("Über Darvelio / Pri Darvelio"));
    QCOMPARE(box.icon, QMessageBox::Information);
    // The text is built by the same AboutText call with the author's web address, so only its
    // start and its join are checked separately below.
    QCOMPARE(box.text, QString::fromStdString(darvelio::AboutText(darvelio::kAuthorWebAddress)));
    QVERIFY(box.text.startsWith(QString::fromUtf8("\"Darvelio\" ist ein Freeware-Deutsch-Esperanto-Wörterbuch")));
    // The German and Esperanto parts are separated by an empty line written with CR LF line ends.
    QVERIFY(box.text.contains("\r\n\r\n\"Darvelio\" estas senpaga"));
    // Opening and closing the box leaves the window on screen and the menu entries as they were.
    QVERIFY(fixture.Form().isVisible());
    QVERIFY(!fixture.TrayMenuItem("TrayMenuShow").isEnabled());
}

void MainFormTest::missingGermanFileShowsTheErrorBoxAndGoesOnWithEmptyLists()
{
    // The answerer is made before the fixture, because the error box opens during the fixture's
    // start-up.
    const ModalBoxAnswerer answerer(QMessageBox::Ok);
    // std::nullopt in the third place starts without the German file; with the second argument
    // true there is a tray.
    MainWindowFixture fixture({}, true, std::nullopt);
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    const auto& box = answerer.Boxes().front();
    QCOMPARE(box.title, QString("darvelio"));
    QVERIFY(box.text.startsWith("Unable to open file \""));
    // The message names the file, the system's text for "no such file" and what OK and Abort do,
    // lines joined by CR LF.
    QVERIFY(box.text.endsWith("/deutsch.txt\": " + SystemText(ENOENT) +
                              ".\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program."));
    // OK lets the program carry on, so the abort path is not taken.
    QVERIFY(!fixture.AbortChosen());

    // The window goes on: empty result windows, no further error box, F1 leaves the clipboard.
    fixture.ShowActive();
    QCOMPARE(fixture.Rows(*fixture.Ui().GridEspa), kEmptyRows);
    QCOMPARE(fixture.Rows(*fixture.Ui().GridDeut), kEmptyRows);
    QCOMPARE(fixture.Ui().MemoDeut->toPlainText(), QString());
    QGuiApplication::clipboard()->setText("before");
    // Searching, moving and both function keys on empty lists must neither copy anything nor open
    // another box.
    fixture.Search("domo");
    fixture.Key(Qt::Key_End);
    fixture.Key(Qt::Key_F1);
    fixture.Key(Qt::Key_F2);
    QCOMPARE(ClipboardText(), QString("before"));
    // With no Esperanto entries the selected Esperanto index stays at -1.
    QCOMPARE(fixture.Form().State().indexEspa, -1);
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
}

void MainFormTest::missingEsperantoFileKeepsTheGermanList()
{
    const ModalBoxAnswerer answerer(QMessageBox::Ok);
    // The German file is given and the Esperanto file is not, so only the Esperanto list is left
    // empty.
    MainWindowFixture fixture({}, true, darvelio::testing::kGermanFile, std::nullopt);
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    QVERIFY(answerer.Boxes().front().text.contains("/esperanto.txt\": " + SystemText(ENOENT) + "."));
    fixture.ShowActive();
    fixture.Search("haus");
    // The German list still works on its own: "haus" is found and F2 copies its pair, while the
    // Esperanto grid stays blank.
    QCOMPARE(fixture.Rows(*fixture.Ui().GridEspa), kEmptyRows);
    fixture.Key(Qt::Key_F2);
    QCOMPARE(ClipboardText(), QString("Haus = domo"));
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
}

void MainFormTest::abortInTheErrorBoxEndsTheProgram()
{
    const ModalBoxAnswerer answerer(QMessageBox::Abort);
    MainWindowFixture fixture({}, true, std::nullopt);
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    // Answering Abort takes the abort path that ends the program.
    QVERIFY(fixture.AbortChosen());
}

void MainFormTest::escapeInTheErrorBoxCountsAsOk()
{
    // The box is closed with the Escape key rather than a button.
    const ModalBoxAnswerer answerer = ModalBoxAnswerer::WithKey(Qt::Key_Escape);
    MainWindowFixture fixture({}, true, std::nullopt);
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    QVERIFY(!fixture.AbortChosen());
}

void MainFormTest::noSecondErrorBoxWhileOneIsOpen()
{
    // A report that arrives while the box waits for its answer (from a timer running in
    // the box's event loop) opens no box of its own; once answered, the next one does.
    const ModalBoxAnswerer answerer(QMessageBox::Ok);
    bool abortChosen = false;
    // A stand-alone error box with its title and the callback run when Abort is chosen.
    darvelio::ErrorBox errorBox("darvelio", [&] { abortChosen = true; });
    // Zero-delay timers run inside the modal loop of the first box, while it is still open.
    QTimer::singleShot(0, [&] { errorBox.Report("Second error"); });
    QTimer::singleShot(0, [&] { errorBox.Report("Third error"); });
    errorBox.Report("First error");
    // Reported after the first box was answered, so it opens a box of its own.
    errorBox.Report("Fourth error");
    QStringList reported;
    for (const auto& box : answerer.Boxes())
        reported << box.text.section('.', 0, 0);
    QCOMPARE(reported, QStringList({"First error", "Fourth error"}));
    QVERIFY(!abortChosen);
}

void MainFormTest::quitWhileHiddenEndsTheEventLoopAndReleasesTheLists()
{
    // Starts hidden, so the quit path is tried without a visible window.
    MainWindowFixture fixture({"--hide"});
    QVERIFY(!fixture.Form().isVisible());
    // Queued on the form, the click runs only once the event loop below has started, and it is the
    // click that has to end that loop.
    QTimer::singleShot(0, &fixture.Form(), [&] { fixture.Form().TrayMenuQuitClick(); });
    // exec returns 0 only after the quit click has ended the loop; if the loop never ended the
    // test would hang here.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!fixture.Form().isVisible());
    // Quitting releases both lists, leaving their pointers empty.
    QVERIFY(!fixture.Form().State().lists.deut && !fixture.Form().State().lists.espa);
}

// QTEST_MAIN provides main, which creates the application and runs each test slot; the moc include
// is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
