// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "mainform/error_box.h"
#include "mainform/start_up.h"
#include "mainform/tfmainform.h"
#include "support/temp_directory.h"

namespace darvelio::testing {

// Ten Esperanto and six German entries; sorted, the Esperanto list reads arbo, auxto,
// birdo, cxarma, domo, floro, hundo, kato, pomo, sxangxo.
extern const char* const kEsperantoFile;
extern const char* const kGermanFile;

// What a modal message box showed, and the answer given to it.
struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers every modal message box that opens while it lives with the given button
// (or key), and records what the boxes showed.
class ModalBoxAnswerer {
public:
    explicit ModalBoxAnswerer(QMessageBox::StandardButton button);
    static ModalBoxAnswerer WithKey(int key);
    ModalBoxAnswerer(ModalBoxAnswerer&&) = default;
    ~ModalBoxAnswerer();

    const std::vector<AnsweredBox>& Boxes() const { return *boxes_; }

private:
    struct Poller;
    std::shared_ptr<std::vector<AnsweredBox>> boxes_ = std::make_shared<std::vector<AnsweredBox>>();
    std::unique_ptr<Poller> poller_;
};

// The window's controls, found by their names as a reader of the layout knows them.
struct Controls {
    QLabel* LabelFrage;
    QLineEdit* SearchWord;
    QGroupBox* GroupEspDeu;
    QPlainTextEdit* MemoDeut;
    QTableWidget* GridEspa;
    QGroupBox* GroupDeuEsp;
    QPlainTextEdit* MemoEspa;
    QTableWidget* GridDeut;
    QPlainTextEdit* MemoAnleitung;
};

// The main window started on fixture files in a fresh directory; a file given as
// nullopt is missing.
class MainWindowFixture {
public:
    explicit MainWindowFixture(QStringList arguments = {}, bool trayAvailable = true,
                               std::optional<const char*> germanFile = kGermanFile,
                               std::optional<const char*> esperantoFile = kEsperantoFile);
    // The same on whatever placeFiles puts into the directory.
    explicit MainWindowFixture(const std::function<void(const TempDirectory&)>& placeFiles,
                               QStringList arguments = {}, bool trayAvailable = true);

    TFmainform& Form() { return *form_; }
    const Controls& Ui() const { return controls_; }
    QTimer& WaitSearch() const;
    QSystemTrayIcon& TrayIcon() const;
    QMenu& TrayMenu() const;
    // TrayMenuShow, TrayMenuHide, TrayMenuAbout or TrayMenuQuit.
    QAction& TrayMenuItem(const char* name) const;
    bool AbortChosen() const { return abortChosen_; }

    // Shows the window, makes it active and waits for the first lookup.
    void ShowActive();
    // Types into the search box and waits for the lookup that follows.
    void Search(const QString& text);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QStringList Rows(const QTableWidget& grid) const;
    QString SelectedRow(const QTableWidget& grid) const;

private:
    TempDirectory directory_;
    bool abortChosen_ = false;
    ErrorBox errorBox_;
    std::unique_ptr<TFmainform> form_;
    Controls controls_{};
};

}  // namespace darvelio::testing
