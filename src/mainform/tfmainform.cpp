// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/tfmainform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include "mainform/clipboard_commands.h"
#include "mainform/key_preview.h"
#include "mainform/result_announcer.h"
#include "mainform/startup_report.h"
#include "mainform/tray_icon.h"
#include "mainform/window_placement.h"
#include "program_info.h"
#include "ui_mainform.h"
#include "view/announcement.h"
#include "view/program_texts.h"
#include "view/result_window.h"
#include "view/window_rules.h"

namespace darvelio {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A list that only the program moves: six rows, one stretched column, and row 2 in the
// selection colours also while the window is inactive. The rows and the column come
// after the layout has hidden the headers: a header that is shown when they come
// measures its sections in a bold font, which would be loaded for that alone.
void PrepareRowList(QTableWidget& grid)
{
    grid.setColumnCount(1);
    grid.setRowCount(kResultRows);
    for (int row = 0; row < kResultRows; ++row)
        grid.setItem(row, 0, new QTableWidgetItem());
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QPalette palette = grid.palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid.setPalette(palette);
}

QFont StartUpFont()
{
    QFont font(QString::fromLatin1(kStartUpFontFamily));
    font.setPixelSize(kStartUpFontPixels);
    return font;
}

void ShowResult(const ResultWindowContent& content, QTableWidget& grid, QPlainTextEdit& memo)
{
    memo.setPlainText(FromUtf8(content.translation));
    for (int row = 0; row < kResultRows; ++row) {
        const std::string& rowText = content.rows[static_cast<std::size_t>(row)];
        QTableWidgetItem& item = *grid.item(row, 0);
        item.setText(FromUtf8(rowText));
        item.setData(Qt::AccessibleTextRole, FromUtf8(RowTextForReading(rowText)));
    }
    // Selected without becoming the list's current cell: a current cell would count as
    // focused for screen readers and draw their focus away from the search box.
    grid.selectionModel()->select(grid.model()->index(kCurrentRow, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

template <typename Sender, typename Signal>
void TFmainform::Bind(Sender* sender, Signal signal, void (TFmainform::*handler)())
{
    connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

TFmainform::TFmainform(bool trayAvailable, std::shared_ptr<BackgroundListLoad> lists, ErrorBox& errorBox)
    : ui_(std::make_unique<Ui::TFmainform>()),
      errorBox_(errorBox),
      listLoad_(std::move(lists)),
      waitSearch_(new QTimer(this)),
      tray_(new TrayIcon(*this, trayAvailable)),
      keyPreview_(new KeyPreview(*this, [this](Key key, bool ctrlHeld) {
          bool handled = false;
          Guarded([&] { handled = FormKeyDown(key, ctrlHeld); });
          return handled;
      })),
      announcer_(new ResultAnnouncer(*this))
{
    // The controls inherit the font they get at start-up already as they are created:
    // their texts are laid out, and the font loaded, once instead of twice.
    setFont(StartUpFont());
    ui_->setupUi(this);
    setObjectName("Fmainform");
    errorBox_.SetOwner(this);
    setWindowTitle(FromUtf8(WindowTitle()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    HoldSize(*this, {kWindowWidth, kWindowHeight});
    // The window shows the application's icon, the star, which start-up gives once the
    // window's first frame is drawn; an icon of its own would be handed to the display
    // once more.
    PrepareRowList(*ui_->GridEspa);
    PrepareRowList(*ui_->GridDeut);
    // The panels keep the lists from the mouse without greying them.
    for (QWidget* panel : {ui_->PanelEoEnable, ui_->PanelDeEnable})
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);

    Bind(ui_->SearchWord, &QLineEdit::textChanged, &TFmainform::SearchWordChange);
    ui_->SearchWord->installEventFilter(this);
    Bind(tray_, &TrayIcon::clicked, &TFmainform::TrayIconClick);
    Bind(tray_, &TrayIcon::showChosen, &TFmainform::TrayMenuShowClick);
    Bind(tray_, &TrayIcon::hideChosen, &TFmainform::TrayMenuHideClick);
    Bind(tray_, &TrayIcon::aboutChosen, &TFmainform::TrayMenuAboutClick);
    Bind(tray_, &TrayIcon::quitChosen, &TFmainform::TrayMenuQuitClick);
    connect(tray_, &TrayIcon::availabilityChanged, this, &TFmainform::ReturnFromMissingTray);

    waitSearch_->setObjectName("WaitSearch");
    waitSearch_->setInterval(kSearchDelayMilliseconds);
    Bind(waitSearch_, &QTimer::timeout, &TFmainform::WaitSearchTimer);
    waitSearch_->start();
}

TFmainform::~TFmainform()
{
    errorBox_.SetOwner(nullptr);
}

void TFmainform::FormCreate()
{
    listLoad_->TakeInto(state_);
}

void TFmainform::ApplyStartUpMetrics()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui_->MemoAnleitung, ui_->LabelFrage, ui_->SearchWord, ui_->GroupEspDeu,
                                         ui_->MemoDeut, ui_->GridEspa, ui_->GroupDeuEsp, ui_->MemoEspa, ui_->GridDeut})
        control->setFont(StartUpFont());
    // The instructions' longest lines fit the memo's width only in a narrower cut.
    QFont instructions = ui_->MemoAnleitung->font();
    instructions.setStretch(QFont::SemiCondensed);
    instructions.setLetterSpacing(QFont::PercentageSpacing, 91);
    ui_->MemoAnleitung->setFont(instructions);
    ui_->MemoAnleitung->document()->setDocumentMargin(2);
    // The label sizes itself to its text, the search box's height follows its font.
    ui_->LabelFrage->adjustSize();
    ui_->SearchWord->resize(ui_->SearchWord->width(), ui_->SearchWord->sizeHint().height());
    for (QTableWidget* grid : {ui_->GridEspa, ui_->GridDeut})
        grid->verticalHeader()->setDefaultSectionSize(kListRowPixels);
}

void TFmainform::ShowWords()
{
    const ResultWindowContent esperantoGerman = ShowResultWindow(*state_.lists.espa, state_.indexEspa, state_.shownSplits);
    ShowResult(esperantoGerman, *ui_->GridEspa, *ui_->MemoDeut);
    const ResultWindowContent germanEsperanto = ShowResultWindow(*state_.lists.deut, state_.indexDeut, state_.shownSplits);
    ShowResult(germanEsperanto, *ui_->GridDeut, *ui_->MemoEspa);
    announcer_->Announce(FromUtf8(ResultAnnouncement(esperantoGerman, germanEsperanto)));
}

void TFmainform::FormShow()
{
    ShowWords();
}

void TFmainform::SearchWordChange()
{
    // Starting a running timer starts its interval over.
    waitSearch_->start();
}

void TFmainform::WaitSearchTimer()
{
    waitSearch_->stop();
    SearchBothLists(state_, ui_->SearchWord->text().toStdString());
    ShowWords();
}

bool TFmainform::FormKeyDown(Key key, bool ctrlHeld)
{
    Positions positions{state_.indexEspa, state_.lists.countEspa, state_.indexDeut, state_.lists.countDeut};
    const KeyDecision decision = DecideKey(key, ctrlHeld, positions);
    state_.indexEspa = positions.indexEspa;
    state_.indexDeut = positions.indexDeut;
    ApplySearchTextAction(decision.searchText, *ui_->SearchWord);
    if (decision.entryCopy != EntryCopy::None)
        CopySelectedEntry(decision.entryCopy);
    if (decision.redraw)
        ShowWords();
    return decision.handled;
}

void TFmainform::CopySelectedEntry(EntryCopy which)
{
    const bool esperanto = which == EntryCopy::Esperanto;
    const WordList& list = esperanto ? *state_.lists.espa : *state_.lists.deut;
    const std::int32_t position = esperanto ? state_.indexEspa : state_.indexDeut;
    if (const auto copy = EntryCopyText(list, position))
        PutOnClipboard(*copy);
}

void TFmainform::SearchWordEnter()
{
    QLineEdit& searchWord = *ui_->SearchWord;
    searchWord.deselect();
    searchWord.end(false);
}

void TFmainform::SearchWordExit(Qt::FocusReason reason)
{
    // Focus lost to another control of this window comes straight back; leaving the
    // window, or a popup, is not taken back.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !isActiveWindow())
        return;
    QTimer::singleShot(0, ui_->SearchWord, [searchWord = ui_->SearchWord] { searchWord->setFocus(Qt::OtherFocusReason); });
}

bool TFmainform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->SearchWord) {
        if (event->type() == QEvent::FocusIn) {
            // After the line edit's own focus handling, which may select all.
            QTimer::singleShot(0, this, [this] { Guarded([this] { SearchWordEnter(); }); });
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            Guarded([this, reason] { SearchWordExit(reason); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFmainform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        Guarded([this] { FormShow(); });
        ReportFirstResultsOnce(state_.lists.countDeut, state_.lists.countEspa);
    }
}

void TFmainform::ShowTheWindow()
{
    // A window shown while minimised would be mapped minimised, and one that is still
    // minimised on screen is mapped again by leaving the state.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Placed before it is shown: Qt hands a place to the window manager, which places
    // the windows it maps, only when it was given before.
    CenterOnMonitor(*this);
    if (isHidden())
        show();
    else
        Guarded([this] { FormShow(); });
    raise();
    activateWindow();
    UpdateTrayMenu();
}

void TFmainform::HideWindow()
{
    if (!MayHide(tray_->Available()))
        return;
    hide();
    UpdateTrayMenu();
}

void TFmainform::UpdateTrayMenu()
{
    tray_->SetWindowShown(WindowOnScreen(isVisible(), isMinimized()));
}

void TFmainform::ReturnFromMissingTray(bool trayAvailable)
{
    if (isHidden() && !MayHide(trayAvailable))
        ShowTheWindow();
}

void TFmainform::SetSearchText(std::string_view text)
{
    ui_->SearchWord->setText(FromUtf8(text));
}

void TFmainform::TrayIconClick()
{
    if (WindowOnScreen(isVisible(), isMinimized()))
        HideWindow();
    else
        ShowTheWindow();
}

void TFmainform::TrayMenuShowClick()
{
    ShowTheWindow();
}

void TFmainform::TrayMenuHideClick()
{
    HideWindow();
}

void TFmainform::TrayMenuAboutClick()
{
    QMessageBox box(QMessageBox::Information, FromUtf8(kTrayMenuAboutCaption), FromUtf8(AboutText(kAuthorWebAddress)),
                    QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::PlainText);
    // The text has the focus, and OK answers Enter: a screen reader that is behind with
    // the box's events reads at least what has the focus, which is then all of the text.
    box.setDefaultButton(QMessageBox::Ok);
    if (auto* text = box.findChild<QLabel*>("qt_msgbox_label"))
        text->setFocus();
    box.exec();
}

void TFmainform::TrayMenuQuitClick()
{
    close();
}

void TFmainform::closeEvent(QCloseEvent* event)
{
    Guarded([this] { FormClose(); });
    event->accept();
    // The event loop also ends when the window was hidden, which Qt itself would not do.
    QCoreApplication::quit();
}

void TFmainform::FormClose()
{
    state_.Release();
}

void TFmainform::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Guarded([this, size = event->size()] { FormResize(size); });
}

void TFmainform::FormResize(QSize newSize)
{
    // The size a maximise passes through is left alone: the window is on its way back.
    if (!LeavesMaximised(*this))
        HoldSize(*this, ApplySizeRule({newSize.width(), newSize.height()}));
}

void TFmainform::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        ReturnFromMaximised(*this);
        // Minimised or restored by the window manager, the window is off or on screen.
        UpdateTrayMenu();
    }
}

}  // namespace darvelio
