// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/error_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include <cstdio>
#include <cstdlib>

#include "mainform/star_icon.h"
#include "view/program_texts.h"

namespace darvelio {

ErrorBox::ErrorBox(std::string title, std::function<void()> abortProgram)
    : title_(std::move(title)), abortProgram_(std::move(abortProgram))
{
}

void ErrorBox::Report(const std::string& message)
{
    if (open_) {
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
        return;
    }
    const QScopedValueRollback opened(open_, true);
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                    QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok | QMessageBox::Abort, owner_);
    box.setObjectName("ErrorBox");
    // An error while the program starts comes before its windows are given the icon.
    box.setWindowIcon(StarIcon());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Without this, Escape would press Abort.
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort)
        abortProgram_();
}

void ErrorBox::EndProgramNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace darvelio
