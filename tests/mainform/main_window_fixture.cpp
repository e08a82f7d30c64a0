#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace darvelio::testing {

const char* const kEsperantoFile =
    "sxangxo ;Änderung, Wechsel\nhundo ;Hund\ncxarma ;reizend\ndomo ;Haus\nauxto ;Auto\n"
    "kato ;Katze\narbo ;Baum\nbirdo ;Vogel\nfloro ;Blume\npomo ;Apfel\n";
const char* const kGermanFile = "Hund ;hundo\nHaus ;domo\nÄnderung ;sxangxo\nAuto ;auxto\nApfel ;pomo\nBaum ;arbo\n";

struct ModalBoxAnswerer::Poller {
    QTimer timer;
};

namespace {

QMessageBox* OpenMessageBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

AnsweredBox Record(const QMessageBox& box)
{
    return {box.windowTitle(), box.text(), box.icon()};
}

}  // namespace

ModalBoxAnswerer::ModalBoxAnswerer(QMessageBox::StandardButton button) : poller_(std::make_unique<Poller>())
{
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
    answerer.poller_->timer.disconnect();
    QObject::connect(&answerer.poller_->timer, &QTimer::timeout, [boxes = answerer.boxes_, key] {
        if (QMessageBox* box = OpenMessageBox(); box && box->isVisible()) {
            boxes->push_back(Record(*box));
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        }
    });
    return answerer;
}

ModalBoxAnswerer::~ModalBoxAnswerer() = default;

MainWindowFixture::MainWindowFixture(QStringList arguments, bool trayAvailable, std::optional<const char*> germanFile,
                                     std::optional<const char*> esperantoFile)
    : MainWindowFixture(
          [&](const TempDirectory& directory) {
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
    placeFiles(directory_);
    form_ = StartMainWindow(
        {arguments, trayAvailable, std::make_shared<BackgroundListLoad>(directory_.DirectoryWithDelimiter())}, errorBox_);
}

void MainWindowFixture::ShowActive()
{
    QSignalSpy lookups(&form_->WaitSearch(), &QTimer::timeout);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    if (form_->WaitSearch().isActive())
        QVERIFY(lookups.wait(5000));
}

void MainWindowFixture::Search(const QString& text)
{
    QSignalSpy lookups(&form_->WaitSearch(), &QTimer::timeout);
    Ui().SearchWord->setText(text);
    QVERIFY(lookups.wait(5000));
}

void MainWindowFixture::Key(int key, Qt::KeyboardModifiers modifiers)
{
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
    return selected.size() == 1 && selected.front()->row() == 2 ? selected.front()->text() : QString("(not row 2)");
}

}  // namespace darvelio::testing
