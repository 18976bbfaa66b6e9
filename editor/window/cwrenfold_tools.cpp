// TForm1: the highlighter menu, printing, help, the about box and the two commands that
// start other programs.
#include "editor/dialogs/cabout.h"
#include "editor/window/cwrenfold.h"
#include "editor/window/cwrenfold_print.h"
#include "platform/Error.h"
#include "platform/ui/HelpWindow.h"

#include <QLineEdit>

namespace wrenfold {

void TForm1::setHighlighterOfActive(Highlighter h) { ActiveMemo()->setHighlighter(h); }

void TForm1::mmiHighlightNoneClick() { setHighlighterOfActive(Highlighter::None); }

void TForm1::mmiHighlighterHTMLClick() { setHighlighterOfActive(Highlighter::Html); }

void TForm1::mmiHIghlightOOPClick() { setHighlighterOfActive(Highlighter::Pascal); }

void TForm1::C1Click() { setHighlighterOfActive(Highlighter::Cpp); }

void TForm1::printTo(DocumentPrinter& printer) {
    printer.setHeaderText(ActiveFileEdit()->text());
    // The page shows the text alone, without the line-number margin of the screen.
    DocumentEditor* memo = ActiveMemo();
    const int margin = memo->marginWidth(0);
    memo->setMarginWidth(0, 0);
    try {
        printer.printDocument(memo);
    } catch (...) {
        memo->setMarginWidth(0, margin);
        throw;
    }
    memo->setMarginWidth(0, margin);
}

void TForm1::mmiHelp1Click() {
    const bool first = !helpWindow_;
    if (first) helpWindow_ = new wf::HelpWindow(this);
    helpWindow_->showFile(dataFile("wrenfold.hlp"));
    // Opened the first time over the middle of the main window; later where the user left it.
    if (first) {
        QRect frame = helpWindow_->frameGeometry();
        frame.moveCenter(frameGeometry().center());
        helpWindow_->move(frame.topLeft());
    }
}

void TForm1::mmiAboutClick() {
    TAboutBox box(this);
    bool showManual = false;
    connect(&box, &TAboutBox::manualRequested, this, [&] { showManual = true; });
    wf::prompter().execDialog(box);
    if (showManual) mmiHelp1Click();
}

void TForm1::mmiFTPClick() {
    // The client is optional: whether it starts is not checked.
    wf::prompter().startProgram(appPath("sorxfer"), {});
}

void TForm1::mmiexploreClick() {
    if (!wf::prompter().openFileManager(panelFolder_))
        wf::prompter().error("Explorer failed to execute!");
}

}  // namespace wrenfold
