// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <cstring>
#include <map>

#include "dictionary/entry_line.h"
#include "dictionary/list_loading.h"
#include "main_window_fixture.h"
#include "support/bad_data_files.h"
#include "view/result_window.h"

using darvelio::EntryFields;
using darvelio::WordList;
using darvelio::testing::BadDataFile;
using darvelio::testing::BadDataFiles;
using darvelio::testing::MainWindowFixture;
using darvelio::testing::ModalBoxAnswerer;
using darvelio::testing::Placement;

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

std::vector<std::string_view> LinesOf(const WordList& list)
{
    std::vector<std::string_view> lines;
    for (std::int32_t index = 0; index < list.Count(); ++index)
        lines.push_back(list.EntryView(index));
    return darvelio::testing::InByteOrder(std::move(lines));
}

// An entry's row text and translation, whole (as F1 and F2 copy them) and as far as
// the window shows them.
struct EntryTexts {
    QString rowText;
    QString translation;
    QString shownRowText;
    QString shownTranslation;
};

// The texts of the entries a test has looked at, each converted once: converting an
// entry of 100 MiB takes a good part of a second.
class ShownTexts {
public:
    const EntryTexts& Of(const WordList& list, std::int32_t position)
    {
        const auto [entry, added] = texts_.try_emplace({&list, position});
        if (added) {
            const EntryFields fields = darvelio::SplitEntryLine(list.EntryView(position));
            entry->second = {FromUtf8(fields.rowText), FromUtf8(fields.translation),
                             FromUtf8(darvelio::ShownPart(fields.rowText)),
                             FromUtf8(darvelio::ShownPart(fields.translation))};
        }
        return entry->second;
    }

private:
    std::map<std::pair<const WordList*, std::int32_t>, EntryTexts> texts_;
};

// One list as the window shows it: its result window, its memo and its copy key.
struct ListOnScreen {
    const WordList& list;
    std::int32_t position;
    const QTableWidget& grid;
    const QPlainTextEdit& memo;
    int copyKey;
};

std::array<ListOnScreen, 2> ListsOnScreen(MainWindowFixture& window)
{
    const darvelio::LookupState& state = window.Form().State();
    const darvelio::testing::Controls& ui = window.Ui();
    return {ListOnScreen{*state.lists.espa, state.indexEspa, *ui.GridEspa, *ui.MemoDeut, Qt::Key_F1},
            ListOnScreen{*state.lists.deut, state.indexDeut, *ui.GridDeut, *ui.MemoEspa, Qt::Key_F2}};
}

// A result window shows the current entry of its list in row 2 and its translation in
// the memo, as far as it shows them; for an empty list six empty rows, an empty memo
// and position 0 or -1.
void ExpectResultWindows(MainWindowFixture& window, ShownTexts& texts, const QString& after)
{
    for (const ListOnScreen& shown : ListsOnScreen(window)) {
        const QString position = QString("after %1: position %2").arg(after).arg(shown.position);
        QCOMPARE(shown.grid.rowCount(), 6);
        if (shown.list.Count() == 0) {
            QVERIFY2(shown.position == 0 || shown.position == -1, qPrintable(position));
            for (int row = 0; row < shown.grid.rowCount(); ++row)
                QCOMPARE(shown.grid.item(row, 0)->text(), QString());
            QCOMPARE(shown.memo.toPlainText(), QString());
            continue;
        }
        QVERIFY2(shown.position >= 0 && shown.position < shown.list.Count(), qPrintable(position));
        const EntryTexts& current = texts.Of(shown.list, shown.position);
        QVERIFY2(shown.grid.item(2, 0)->isSelected(), qPrintable(position));
        QVERIFY2(shown.grid.item(2, 0)->text() == current.shownRowText, qPrintable(position));
        QVERIFY2(shown.memo.toPlainText() == current.shownTranslation, qPrintable(position));
    }
}

// F1 and F2 copy the whole row text of the current entry, "= " and its whole
// translation; from an empty list they leave the clipboard as it was. goodCopy is what the
// list of the good file gives, when that was loaded.
void ExpectCopies(MainWindowFixture& window, ShownTexts& texts, bool badIsGerman, const QString& goodCopy)
{
    for (const ListOnScreen& shown : ListsOnScreen(window)) {
        QGuiApplication::clipboard()->setText("before");
        window.Key(shown.copyKey);
        const QString copied = ClipboardText();
        if (shown.list.Count() == 0) {
            QCOMPARE(copied, QString("before"));
            continue;
        }
        const EntryTexts& current = texts.Of(shown.list, shown.position);
        // Compared piece by piece: the copy of a huge entry is not built once more.
        const QStringView copy(copied);
        const qsizetype rowLength = current.rowText.size();
        if (copy.size() != rowLength + 2 + current.translation.size() || copy.left(rowLength) != current.rowText ||
            copy.mid(rowLength, 2) != u"= " || copy.mid(rowLength + 2) != current.translation)
            QFAIL(qPrintable("copied " + copied.left(60)));
        const bool good = (shown.copyKey == Qt::Key_F1) == badIsGerman;
        if (good)
            QCOMPARE(copied, goodCopy);
    }
}

}  // namespace

class BadFilesTest : public QObject {
    Q_OBJECT

private slots:
    void windowGoesOnWithTheBadFile_data();
    void windowGoesOnWithTheBadFile();
};

void BadFilesTest::windowGoesOnWithTheBadFile_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<bool>("badIsGerman");
    // Each small case as either file; the large ones, which take seconds, as deutsch.txt.
    for (std::size_t index = 0; index < BadDataFiles().size(); ++index) {
        const BadDataFile& bad = BadDataFiles()[index];
        QTest::addRow("%s as deutsch.txt", bad.name) << static_cast<int>(index) << true;
        if (!bad.large)
            QTest::addRow("%s as esperanto.txt", bad.name) << static_cast<int>(index) << false;
    }
}

void BadFilesTest::windowGoesOnWithTheBadFile()
{
    QFETCH(int, caseIndex);
    QFETCH(bool, badIsGerman);
    const BadDataFile& bad = BadDataFiles()[static_cast<std::size_t>(caseIndex)];
    if (bad.placement == Placement::Unreadable && geteuid() == 0)
        QSKIP("root reads a file without read permission; the dictionary tests run this case as nobody");

    const ModalBoxAnswerer answerer(QMessageBox::Ok);
    // The bad file for one list, the fixture's good file for the other.
    std::string badPath;
    MainWindowFixture window([&](const darvelio::testing::TempDirectory& directory) {
        badPath = PlaceFile(bad, directory, badIsGerman ? darvelio::kGermanFileName : darvelio::kEsperantoFileName);
        directory.Write(badIsGerman ? darvelio::kEsperantoFileName : darvelio::kGermanFileName,
                        badIsGerman ? darvelio::testing::kEsperantoFile : darvelio::testing::kGermanFile);
    });
    const std::size_t boxes = bad.error ? 1 : 0;
    QCOMPARE(answerer.Boxes().size(), boxes);
    if (bad.error) {
        QCOMPARE(answerer.Boxes().front().text,
                 "Unable to open file \"" + QString::fromStdString(badPath) + "\": " +
                     QString::fromLocal8Bit(std::strerror(bad.error)) +
                     ".\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.");
    }

    // The bad file's list holds its lines, or nothing after an error; after an error in
    // the German file the Esperanto file is not read either.
    const darvelio::LookupState& state = window.Form().State();
    const WordList& badList = badIsGerman ? *state.lists.deut : *state.lists.espa;
    const WordList& goodList = badIsGerman ? *state.lists.espa : *state.lists.deut;
    const std::vector<std::string> badLines = bad.lines();
    QCOMPARE(badList.Count(), static_cast<std::int32_t>(badLines.size()));
    QVERIFY(LinesOf(badList) == std::vector<std::string_view>(badLines.begin(), badLines.end()));
    const std::int32_t goodCount = badIsGerman ? 10 : 6;  // the fixture's files
    QCOMPARE(goodList.Count(), bad.error && badIsGerman ? 0 : goodCount);

    ShownTexts texts;
    window.ShowActive();
    ExpectResultWindows(window, texts, "showing");
    if (QTest::currentTestFailed())
        return;
    // "domo" is the fifth entry of the good Esperanto list, and falls on Haus, the
    // fifth of the good German list.
    window.Search("domo");
    ExpectResultWindows(window, texts, "typing");
    if (QTest::currentTestFailed())
        return;
    ExpectCopies(window, texts, badIsGerman, badIsGerman ? "domo = Haus" : "Haus = domo");
    if (QTest::currentTestFailed())
        return;
    for (const int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}) {
        window.Key(key);
        ExpectResultWindows(window, texts, QKeySequence(key).toString());
        if (QTest::currentTestFailed())
            return;
    }
    // Home, then a page down: the sixth entry of each good list, the last of the German.
    ExpectCopies(window, texts, badIsGerman, badIsGerman ? "floro = Blume" : "Hund = hundo");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(answerer.Boxes().size(), boxes);
}

QTEST_MAIN(BadFilesTest)
#include "bad_files_test.moc"
