// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

#include "mainform/error_box.h"
#include "view/background_list_load.h"
#include "view/key_commands.h"
#include "view/lookup_state.h"

class QTimer;

namespace Ui {
class TFmainform;
}

namespace darvelio {

class KeyPreview;
class ResultAnnouncer;
class TrayIcon;

// The dictionary window Fmainform with its handlers. Each handler reads the widgets,
// asks view/ what to do and writes the widgets; an error leaving a handler goes to the
// error box. Its controls carry the names of the layout (SearchWord, GridEspa,
// MemoDeut …), the search timer is WaitSearch, the tray icon with its menu is a
// TrayIcon.
class TFmainform : public QWidget {
    Q_OBJECT

public:
    // Reads the stored layout, puts the tray icon into the tray (if there is one) and
    // starts the search timer. The word lists come from lists, taken by FormCreate.
    TFmainform(bool trayAvailable, std::shared_ptr<BackgroundListLoad> lists, ErrorBox& errorBox);
    ~TFmainform() override;

    void FormCreate();
    // The text heights and row heights that the program runs with.
    void ApplyStartUpMetrics();
    TrayIcon& Tray() { return *tray_; }
    const LookupState& State() const { return state_; }

    void ShowWords();
    void SearchWordChange();
    void WaitSearchTimer();
    // True when the key was taken and goes no further.
    bool FormKeyDown(Key key, bool ctrlHeld);
    void SearchWordEnter();
    void SearchWordExit(Qt::FocusReason reason);

    // Brings the window to the user: restored if minimised, shown, centred on a monitor,
    // raised and activated, both result windows redrawn and the tray menu set for a
    // shown window. Every way of showing the window takes this one.
    void ShowTheWindow();

    // For a request from outside the window (another start of the program, the
    // desktop): a text put into the search box as if typed, which the usual pause and
    // lookup follow.
    void SetSearchText(std::string_view text);

    void TrayIconClick();
    void TrayMenuShowClick();
    void TrayMenuHideClick();
    void TrayMenuAboutClick();
    void TrayMenuQuitClick();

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
    void changeEvent(QEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void FormResize(QSize newSize);
    void HideWindow();
    void UpdateTrayMenu();
    void ReturnFromMissingTray(bool trayAvailable);
    void CopySelectedEntry(EntryCopy which);
    // Connects a signal to a handler that runs guarded.
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TFmainform::*handler)());

    std::unique_ptr<Ui::TFmainform> ui_;
    ErrorBox& errorBox_;
    std::shared_ptr<BackgroundListLoad> listLoad_;
    LookupState state_;
    QTimer* waitSearch_;
    TrayIcon* tray_;
    KeyPreview* keyPreview_;
    ResultAnnouncer* announcer_;
};

}  // namespace darvelio
