// TForm1: the ten custom buttons and their setup.
#include "editor/window/cwrenfold.h"

#include "editor/dialogs/cdlgCustom.h"
#include "editor/markup/CustomButtons.h"
#include "platform/IniFile.h"

#include <QToolButton>

namespace wrenfold {

// index is 0-based (button 1 is index 0); the stored markup is encoded with the active editor
// before it is inserted.
void TForm1::sbCClick(int index) {
    const auto i = static_cast<std::size_t>(index);
    DocumentEditor* memo = ActiveMemo();
    pressCustomButton(*memo, memo->encode(CustomOpen[i]), memo->encode(CustomClose[i]));
}

void TForm1::sbSetupCustomClick() {
    TdlgCustom dialog(
        [this](int n) {
            // The dialog asks for button n counted from 1, so n - 1 picks the array slot and the
            // toolbar button.
            const auto i = static_cast<std::size_t>(n - 1);
            return CustomButtonTexts{sbC(n - 1)->text(), CustomOpen[i], CustomClose[i]};
        },
        this);
    if (!wf::prompter().execDialog(dialog)) return;
    const std::optional<int> n = dialog.buttonNumber();
    // When no button number is chosen, neither the buttons nor the file change.
    if (!n) return;

    const auto i = static_cast<std::size_t>(*n - 1);
    QToolButton* button = sbC(*n - 1);
    // A snapshot of the button in bytes; applyCustomSetup updates it while it writes the settings
    // file.
    CustomButtonState state{bytesFromText(button->text()), bytesFromText(CustomOpen[i]),
                            bytesFromText(CustomClose[i]), button->isEnabled()};
    // Show whatever the setup got to, also when a write is refused half-way.
    const auto show = [&] {
        button->setText(textFromBytes(state.caption));
        CustomOpen[i] = textFromBytes(state.open);
        CustomClose[i] = textFromBytes(state.close);
        button->setEnabled(state.enabled);
    };
    const CustomButtonTexts typed = dialog.texts();
    wf::IniFile ini(settingsFile());
    // On any exception the button still shows what was applied so far, and the error is rethrown
    // to the caller's handler.
    try {
        applyCustomSetup(ini, *n, bytesFromText(typed.caption), bytesFromText(typed.open),
                         bytesFromText(typed.close), state);
    } catch (...) {
        show();
        throw;
    }
    show();
}

}  // namespace wrenfold
