// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "mainform/star_icon.h"

namespace darvelio::testing {

// Each line is "word ;translation" with Esperanto in x notation; a fixture given both files gets
// lists of ten and six entries.
const char* const kEsperantoFile =
    "sxangxo ;Änderung, Wechsel\nhundo ;Hund\ncxarma ;reizend\ndomo ;Haus\nauxto ;Auto\n"
    "kato ;Katze\narbo ;Baum\nbirdo ;Vogel\nfloro ;Blume\npomo ;Apfel\n";
const char* const kGermanFile = "Hund ;hundo\nHaus ;domo\nÄnderung ;sxangxo\nAuto ;auxto\nApfel ;pomo\nBaum ;arbo\n";

// The timer sits in its own heap object so that moving a ModalBoxAnswerer keeps the same running
// timer; the slots capture only the shared boxes vector, never the answerer itself.
struct ModalBoxAnswerer::Poller {
    QTimer timer;
};

namespace {

// A control the tests rely on; its absence is a fault of the window, not of a test.
template <typename Control>
Control* Named(const QObject& parent, const char* name)
{
    // qFatal ends the whole test run here, so callers never receive a null control.
    auto* control = parent.findChild<Control*>(name);
    if (!control)
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

QMessageBox* OpenMessageBox()
{
    // qobject_cast gives null when no modal widget is open or the open one is not a message box.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

AnsweredBox Record(const QMessageBox& box)
{
    return {box.windowTitle(), box.text(), box.icon()};
}

}  // namespace

ModalBoxAnswerer::ModalBoxAnswerer(QMessageBox::StandardButton button) : poller_(std::make_unique<Poller>())
{
    // A modal box runs its own event loop, and the timer keeps firing inside it. Polling every 20
    // ms catches each box while it is shown and records it before answering, so Boxes() lists the
    // boxes in the order they opened.
    poller_->timer.setInterval(20);
    QObject::connect(&poller_->timer, &QTimer::timeout, [boxes = boxes_, button] {
        if (QMessageBox* box = OpenMessageBox(); box && box->isVisible()) {
            boxes->push_back(Record(*box));
            box->button(button)->click();
        }
    });
    poller_->timer.start();
}

ModalBoxAnswerer ModalBoxAnswerer::WithKey(int key)
{
    ModalBoxAnswerer answerer(QMessageBox::NoButton);
    // The no-argument disconnect drops the button-clicking slot that the constructor connected, so
    // each box receives only the key.
    answerer.poller_->timer.disconnect();
    QObject::connect(&answerer.poller_->timer, &QTimer::timeout, [boxes = answerer.boxes_, key] {
        if (QMessageBox* box = OpenMessageBox(); box && box->isVisible()) {
            boxes->push_back(Record(*box));
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        }
    });
    // Returning moves the answerer, but the timer and its slot live in poller_, so the returned
    // object keeps answering boxes.
    return answerer;
}

// Defined here, where Poller is complete, because unique_ptr must see the full type to delete it;
// destroying the timer ends the polling.
ModalBoxAnswerer::~ModalBoxAnswerer() = default;

MainWindowFixture::MainWindowFixture(QStringList arguments, bool trayAvailable, std::optional<const char*> germanFile,
                                     std::optional<const char*> esperantoFile)
    : MainWindowFixture(
          [&](const TempDirectory& directory) {
              // The file names are written as literals; a nullopt file is left missing from the
              // directory.
              if (germanFile)
                  directory.Write("deutsch.txt", *germanFile);
              if (esperantoFile)
                  directory.Write("esperanto.txt", *esperantoFile);
          },
          std::move(arguments), trayAvailable)
{
}

MainWindowFixture::MainWindowFixture(const std::function<void(const TempDirectory&)>& placeFiles,
                                     QStringList arguments, bool trayAvailable)
    : errorBox_("darvelio", [this] { abortChosen_ = true; })
{
    // The files must exist before StartMainWindow, which hands the directory to the background
    // list loader.
    placeFiles(directory_);
    // The program's icon, which main() gives the application and its windows show.
    QApplication::setWindowIcon(StarIcon());
    std::vector<std::string> given;
    for (const QString& argument : arguments)
        given.push_back(argument.toStdString());
    const CommandLine commandLine = ParseCommandLine(given);
    form_ = StartMainWindow({commandLine, trayAvailable,
                             std::make_shared<BackgroundListLoad>(directory_.DirectoryWithDelimiter()),
                             [] { return false; }},
                            errorBox_);
    const QObject& form = *form_;
    // Aggregate initialisation is positional, so this order must match the field order of
    // Controls.
    controls_ = {Named<QLabel>(form, "LabelFrage"),          Named<QLineEdit>(form, "SearchWord"),
                 Named<QGroupBox>(form, "GroupEspDeu"),      Named<QPlainTextEdit>(form, "MemoDeut"),
                 Named<QTableWidget>(form, "GridEspa"),      Named<QGroupBox>(form, "GroupDeuEsp"),
                 Named<QPlainTextEdit>(form, "MemoEspa"),    Named<QTableWidget>(form, "GridDeut"),
                 Named<QPlainTextEdit>(form, "MemoAnleitung")};
}

QTimer& MainWindowFixture::WaitSearch() const
{
    return *Named<QTimer>(*form_, "WaitSearch");
}

QSystemTrayIcon& MainWindowFixture::TrayIcon() const
{
    return *Named<QSystemTrayIcon>(*form_, "TrayIcon");
}

QMenu& MainWindowFixture::TrayMenu() const
{
    return *Named<QMenu>(*form_, "TrayMenu");
}

QAction& MainWindowFixture::TrayMenuItem(const char* name) const
{
    return *Named<QAction>(TrayMenu(), name);
}

void MainWindowFixture::ShowActive()
{
    // The spy is created before showing, so a lookup that the show triggers is not missed. The
    // wait applies only while the search timer is still pending, since a timer that already fired
    // will not fire again.
    QSignalSpy lookups(&WaitSearch(), &QTimer::timeout);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    if (WaitSearch().isActive())
        QVERIFY(lookups.wait(5000));
}

void MainWindowFixture::Search(const QString& text)
{
    QSignalSpy lookups(&WaitSearch(), &QTimer::timeout);
    // Setting the text starts the search timer; the test waits up to 5 s for its timeout, which is
    // the lookup.
    Ui().SearchWord->setText(text);
    QVERIFY(lookups.wait(5000));
}

void MainWindowFixture::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the focused widget, or to the form when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(), static_cast<Qt::Key>(key),
                    modifiers);
}

QStringList MainWindowFixture::Rows(const QTableWidget& grid) const
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows << grid.item(row, 0)->text();
    return rows;
}

QString MainWindowFixture::SelectedRow(const QTableWidget& grid) const
{
    const QList<QTableWidgetItem*> selected = grid.selectedItems();
    // The text of row 2 is returned only when exactly one item is selected and it lies in row 2;
    // otherwise the marker string is returned so a comparison shows the mismatch.
    return selected.size() == 1 && selected.front()->row() == 2 ? selected.front()->text() : QString("(not row 2)");
}

}  // namespace darvelio::testing
