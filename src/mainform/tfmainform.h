#pragma once

#include <QWidget>

#include <memory>

#include "mainform/error_box.h"
#include "view/background_list_load.h"
#include "view/key_commands.h"
#include "view/lookup_state.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTableWidget;
class QPlainTextEdit;
class QTimer;

namespace Ui {
class TFmainform;
}

namespace darvelio {

struct ResultWindowContent;

// The dictionary window: the search box, both result windows, the tray icon with its
// menu and the search timer. Each handler reads the widgets, asks view/ what to do and
// writes the widgets; an error leaving a handler goes to the error box.
class TFmainform : public QWidget {
    Q_OBJECT

public:
    // Without a system tray the window never hides to it.
    TFmainform(bool trayAvailable, std::shared_ptr<BackgroundListLoad> lists, ErrorBox& errorBox);
    ~TFmainform() override;

    void FormCreate();
    void ShowWords();

    void SearchWordChange();
    void WaitSearchTimer();
    // True when the key was taken and goes no further.
    bool FormKeyDown(Key key, bool ctrlHeld);
    void SearchWordEnter();
    void SearchWordExit(Qt::FocusReason reason);

    void TrayIconClick();
    void TrayMenuShowClick();
    void TrayMenuHideClick();
    void TrayMenuAboutClick();
    void TrayMenuQuitClick();

    bool TrayAvailable() const { return trayAvailable_; }
    const LookupState& State() const { return state_; }
    Ui::TFmainform& Layout() { return *ui_; }
    QTimer& WaitSearch() { return *waitSearch_; }
    QSystemTrayIcon& TrayIcon() { return *trayIcon_; }
    QMenu& TrayMenu() { return *trayMenu_; }
    QAction& TrayMenuShow() { return *trayMenuShow_; }
    QAction& TrayMenuHide() { return *trayMenuHide_; }

    // Runs a handler; an error leaving it is shown in the error box.
    template <typename Handler>
    void Guarded(Handler&& handler)
    {
        try {
            handler();
        } catch (const std::exception& error) {
            errorBox_.Report(error.what());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void FormResize(QSize newSize);
    void ShowWindow();
    void HideWindow();
    void SetTrayMenuStates(bool windowShown);
    void CenterOnDesktop();
    void BuildTray();
    QWidget* FirstKeyReceiver();
    static void PrepareRowList(QTableWidget& grid);
    static void ShowResult(const ResultWindowContent& content, QTableWidget& grid, QPlainTextEdit& memo);

    std::unique_ptr<Ui::TFmainform> ui_;
    ErrorBox& errorBox_;
    const bool trayAvailable_;
    std::shared_ptr<BackgroundListLoad> listLoad_;
    LookupState state_;
    QTimer* waitSearch_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QAction* trayMenuShow_ = nullptr;
    QAction* trayMenuHide_ = nullptr;
};

}  // namespace darvelio
