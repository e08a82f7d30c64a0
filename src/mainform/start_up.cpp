#include "mainform/start_up.h"

#include <QHeaderView>

#include "ui_mainform.h"
#include "view/window_rules.h"

namespace darvelio {

std::unique_ptr<TFmainform> StartMainWindow(const StartOptions& options, ErrorBox& errorBox)
{
    std::vector<std::string> arguments;
    for (const QString& argument : options.arguments)
        arguments.push_back(argument.toStdString());
    const bool startHidden = StartsHidden(arguments, options.trayAvailable);

    auto form = std::make_unique<TFmainform>(options.trayAvailable, options.lists, errorBox);
    form->Guarded([&] { form->FormCreate(); });
    if (startHidden) {
        form->TrayMenuShow().setEnabled(true);
        form->TrayMenuHide().setEnabled(false);
    }

    Ui::TFmainform& ui = form->Layout();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.MemoAnleitung, ui.LabelFrage, ui.SearchWord, ui.GroupEspDeu,
                                                            ui.MemoDeut, ui.GridEspa, ui.GroupDeuEsp, ui.MemoEspa,
                                                            ui.GridDeut}) {
        QFont font = control->font();
        font.setPixelSize(16);
        control->setFont(font);
    }
    // The label sizes itself to its text, the search box's height follows its font.
    ui.LabelFrage->adjustSize();
    ui.SearchWord->resize(ui.SearchWord->width(), ui.SearchWord->sizeHint().height());
    for (QTableWidget* grid : {ui.GridEspa, ui.GridDeut})
        grid->verticalHeader()->setDefaultSectionSize(22);

    if (!startHidden)
        form->show();
    return form;
}

}  // namespace darvelio
