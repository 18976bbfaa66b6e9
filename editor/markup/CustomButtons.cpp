// Custom button setup and insertion.
#include "editor/markup/CustomButtons.h"

#include "editor/document/Insertion.h"
#include "platform/IniFile.h"

namespace wrenfold {

// Button 3 gets the keys Caption3, C3Open and C3Close.
std::string customCaptionKey(int n) { return "Caption" + std::to_string(n); }
std::string customOpenKey(int n) { return "C" + std::to_string(n) + "Open"; }
std::string customCloseKey(int n) { return "C" + std::to_string(n) + "Close"; }

std::optional<int> customButtonNumber(std::string_view text) {
    // Only the exact digit forms match, so " 1", "01" or "+1" give nothing.
    for (int n = 1; n <= 10; ++n)
        if (text == std::to_string(n)) return n;
    return std::nullopt;
}

void applyCustomSetup(wf::IniFile& ini, int n, const std::string& caption,
                      const std::string& open, const std::string& close,
                      CustomButtonState& button) {
    // A button left without a caption gets its number back, disabled, and that number is
    // what is stored as its caption.
    const std::string stored = caption.empty() ? std::to_string(n) : caption;
    // The three keys go in one writeStrings call, and the button fields are set only after it
    // returns. A throwing write therefore leaves the button untouched.
    ini.writeStrings(kCustomButtonSection, {{customCaptionKey(n), stored},
                                            {customOpenKey(n), open},
                                            {customCloseKey(n), close}});
    button.caption = stored;
    button.open = open;
    button.close = close;
    if (!button.open.empty()) button.enabled = true;
    // This check runs after the enabling one. A button without a caption ends disabled even when
    // its opening markup is not empty.
    if (caption.empty()) button.enabled = false;
}

void pressCustomButton(EditorOps& ops, const std::string& open, const std::string& close) {
    // Only the closing markup decides between wrapping and inserting, whatever open holds.
    if (!close.empty())
        html2(ops, open, close);
    else
        html1(ops, open);
}

}  // namespace wrenfold
