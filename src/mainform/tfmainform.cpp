#include "mainform/tfmainform.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTextDocument>
#include <QSystemTrayIcon>
#include <QTimer>

#include <stdexcept>

#include "mainform/star_icon.h"
#include "mainform/startup_report.h"
#include "ui_mainform.h"
#include "view/program_texts.h"
#include "view/result_window.h"
#include "view/window_rules.h"

namespace darvelio {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Key KeyFromQt(int key)
{
    switch (key) {
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_C: return Key::C;
    case Qt::Key_X: return Key::X;
    case Qt::Key_V: return Key::V;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F2: return Key::F2;
    default: return Key::Other;
    }
}

}  // namespace

TFmainform::TFmainform(bool trayAvailable, std::shared_ptr<BackgroundListLoad> lists, ErrorBox& errorBox)
    : ui_(std::make_unique<Ui::TFmainform>()),
      errorBox_(errorBox),
      trayAvailable_(trayAvailable),
      listLoad_(std::move(lists))
{
    ui_->setupUi(this);
    setObjectName("Fmainform");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    setWindowIcon(StarIcon(32));

    QFont layoutFont("Sans");
    layoutFont.setPixelSize(13);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui_->LabelFrage, ui_->SearchWord, ui_->GroupEspDeu,
                                                           ui_->GroupDeuEsp, ui_->MemoAnleitung})
        widget->setFont(layoutFont);
    // The instructions' longest lines fit the memo's width only in a narrower cut.
    QFont instructionsFont = layoutFont;
    instructionsFont.setStretch(QFont::SemiCondensed);
    instructionsFont.setLetterSpacing(QFont::PercentageSpacing, 91);
    ui_->MemoAnleitung->setFont(instructionsFont);
    ui_->MemoAnleitung->document()->setDocumentMargin(2);
    PrepareRowList(*ui_->GridEspa);
    PrepareRowList(*ui_->GridDeut);
    for (QWidget* panel : {ui_->PanelEoEnable, ui_->PanelDeEnable})
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(ui_->SearchWord, &QLineEdit::textChanged, this, [this] { Guarded([this] { SearchWordChange(); }); });
    // Sees every event of the application first: the search box's focus changes and every key.
    qApp->installEventFilter(this);

    BuildTray();

    waitSearch_ = new QTimer(this);
    waitSearch_->setObjectName("WaitSearch");
    waitSearch_->setInterval(300);
    connect(waitSearch_, &QTimer::timeout, this, [this] { Guarded([this] { WaitSearchTimer(); }); });
    waitSearch_->start();
}

TFmainform::~TFmainform()
{
    qApp->removeEventFilter(this);
}

void TFmainform::BuildTray()
{
    trayMenu_ = new QMenu(this);
    trayMenu_->setObjectName("TrayMenu");
    const auto addItem = [this](const char* name, const char* caption, void (TFmainform::*handler)()) {
        QAction* item = trayMenu_->addAction(QString::fromUtf8(caption));
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return item;
    };
    trayMenuShow_ = addItem("TrayMenuShow", "Fenster anzeigen / Vidu fenestron", &TFmainform::TrayMenuShowClick);
    trayMenuHide_ = addItem("TrayMenuHide", "Fenster verbergen / Kaŝu fenestron", &TFmainform::TrayMenuHideClick);
    addItem("TrayMenuAbout", "Über Darvelio / Pri Darvelio", &TFmainform::TrayMenuAboutClick);
    addItem("TrayMenuQuit", "Darvelio beenden / Fermu Darvelion", &TFmainform::TrayMenuQuitClick);
    trayMenuShow_->setEnabled(false);

    trayIcon_ = new QSystemTrayIcon(StarIcon(32), this);
    trayIcon_->setObjectName("TrayIcon");
    trayIcon_->setContextMenu(trayMenu_);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Guarded([this] { TrayIconClick(); });
    });
    if (trayAvailable_)
        trayIcon_->show();
}

void TFmainform::PrepareRowList(QTableWidget& grid)
{
    for (int row = 0; row < kResultRows; ++row)
        grid.setItem(row, 0, new QTableWidgetItem());
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Row 2 shows in the selection colours also while the window is inactive.
    QPalette palette = grid.palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid.setPalette(palette);
}

void TFmainform::FormCreate()
{
    listLoad_->TakeInto(state_);
}

void TFmainform::ShowResult(const ResultWindowContent& content, QTableWidget& grid, QPlainTextEdit& memo)
{
    memo.setPlainText(FromUtf8(content.translation));
    for (int row = 0; row < kResultRows; ++row)
        grid.item(row, 0)->setText(FromUtf8(content.rows[static_cast<std::size_t>(row)]));
    grid.selectRow(kCurrentRow);
}

void TFmainform::ShowWords()
{
    ShowResult(ShowResultWindow(*state_.lists.espa, state_.indexEspa), *ui_->GridEspa, *ui_->MemoDeut);
    ShowResult(ShowResultWindow(*state_.lists.deut, state_.indexDeut), *ui_->GridDeut, *ui_->MemoEspa);
}

void TFmainform::FormShow()
{
    ShowWords();
}

void TFmainform::SearchWordChange()
{
    waitSearch_->stop();
    waitSearch_->start();
    if (!waitSearch_->isActive())
        throw std::runtime_error("No timers available");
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

    QLineEdit& searchWord = *ui_->SearchWord;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (decision.searchText) {
    case SearchTextAction::None:
        break;
    case SearchTextAction::CopyToClipboard:
        clipboard.setText(searchWord.text());
        break;
    case SearchTextAction::CutToClipboard:
        clipboard.setText(searchWord.text());
        searchWord.setText(QString());
        break;
    case SearchTextAction::ReplaceWithClipboardText:
        if (const QMimeData* data = clipboard.mimeData(); data && data->hasText()) {
            searchWord.clear();
            searchWord.insert(clipboard.text());
        }
        break;
    case SearchTextAction::FocusAndClear:
        searchWord.setFocus(Qt::OtherFocusReason);
        searchWord.setText(QString());
        break;
    }

    if (decision.entryCopy != EntryCopy::None) {
        const bool esperanto = decision.entryCopy == EntryCopy::Esperanto;
        const WordList& list = esperanto ? *state_.lists.espa : *state_.lists.deut;
        QTableWidget& grid = esperanto ? *ui_->GridEspa : *ui_->GridDeut;
        const std::int32_t position = esperanto ? state_.indexEspa : state_.indexDeut;
        if (const auto copy = EntryCopyText(list, position, grid.item(kCurrentRow, 0)->text().toStdString()))
            clipboard.setText(FromUtf8(*copy));
    }
    if (decision.redraw)
        ShowWords();
    return decision.handled;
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

QWidget* TFmainform::FirstKeyReceiver()
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == this ? focus : this;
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
    // Every key press of this window reaches FormKeyDown before the focused control
    // and its shortcuts; an unhandled key then travels on as usual, seen here once.
    if (event->type() == QEvent::KeyPress && watched == FirstKeyReceiver()) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        bool handled = false;
        Guarded([&] { handled = FormKeyDown(KeyFromQt(keyEvent->key()), keyEvent->modifiers() & Qt::ControlModifier); });
        return handled;
    }
    return QWidget::eventFilter(watched, event);
}

void TFmainform::CenterOnDesktop()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize frame = frameGeometry().size();
    move(desktop.x() + (desktop.width() - frame.width()) / 2, desktop.y() + (desktop.height() - frame.height()) / 2);
}

void TFmainform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        CenterOnDesktop();
        Guarded([this] { FormShow(); });
        ReportFirstResultsOnce(state_.lists.countDeut, state_.lists.countEspa);
    }
}

void TFmainform::ShowWindow()
{
    show();
    raise();
    activateWindow();
    SetTrayMenuStates(true);
}

void TFmainform::HideWindow()
{
    if (!trayAvailable_)
        return;
    hide();
    SetTrayMenuStates(false);
}

void TFmainform::SetTrayMenuStates(bool windowShown)
{
    const TrayMenuStates states = TrayMenuStatesFor(windowShown);
    trayMenuShow_->setEnabled(states.showEnabled);
    trayMenuHide_->setEnabled(states.hideEnabled);
}

void TFmainform::TrayIconClick()
{
    if (isVisible())
        HideWindow();
    else
        ShowWindow();
}

void TFmainform::TrayMenuShowClick()
{
    ShowWindow();
}

void TFmainform::TrayMenuHideClick()
{
    HideWindow();
}

void TFmainform::TrayMenuAboutClick()
{
    QMessageBox box(QMessageBox::Information, FromUtf8(AboutCaption()), FromUtf8(AboutText(DARVELIO_AUTHOR_WEB_ADDRESS)),
                    QMessageBox::Ok);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::PlainText);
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
    // The frame stays fixed at whatever size the rule leaves.
    const WindowSize reported{newSize.width(), newSize.height()};
    const WindowSize ruled = ApplySizeRule(reported);
    if (ruled != reported)
        setFixedSize(ruled.width, ruled.height);
}

}  // namespace darvelio
