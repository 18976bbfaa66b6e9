// The tag toolbar's buttons and popup items, and the few rules that go with them.
#include "editor/window/ToolbarTable.h"

#include "editor/document/Insertion.h"

namespace wrenfold {

namespace {

using A = ToolAction;
using F = CaptionFace;

// Caption colours as 0xRRGGBB, the layout CaptionFont::rgb and setCaptionColor expect; none of
// them equals kDefaultCaptionColor (-1), which keeps the palette's own colour.
constexpr int kRed = 0xFF0000;
constexpr int kBlack = 0x000000;
constexpr int kBlue = 0x0000FF;
constexpr int kGreen = 0x008000;
constexpr int kMaroon = 0x800000;
constexpr int kFuchsia = 0xFF00FF;

// Fields in CaptionFont order: face, points, bold, underline, colour. Each preset is named for its
// face, size, weight and colour, so kSans8BoldRed is 8-point bold sans serif in red.
constexpr CaptionFont kSans8{F::SansSerif, 8, false, false, kDefaultCaptionColor};
constexpr CaptionFont kSans8Bold{F::SansSerif, 8, true, false, kDefaultCaptionColor};
constexpr CaptionFont kSans8BoldRed{F::SansSerif, 8, true, false, kRed};
constexpr CaptionFont kSans8BoldBlue{F::SansSerif, 8, true, false, kBlue};
constexpr CaptionFont kSans8Red{F::SansSerif, 8, false, false, kRed};
constexpr CaptionFont kSans8Blue{F::SansSerif, 8, false, false, kBlue};
constexpr CaptionFont kSans8BlueUnderline{F::SansSerif, 8, false, true, kBlue};
constexpr CaptionFont kSans8Fuchsia{F::SansSerif, 8, false, false, kFuchsia};
constexpr CaptionFont kArial8Red{F::Arial, 8, false, false, kRed};
constexpr CaptionFont kArial8Black{F::Arial, 8, false, false, kBlack};
constexpr CaptionFont kArial8BoldBlue{F::Arial, 8, true, false, kBlue};
constexpr CaptionFont kArial8Green{F::Arial, 8, false, false, kGreen};
constexpr CaptionFont kArialBlack10{F::ArialBlack, 10, false, false, kDefaultCaptionColor};
constexpr CaptionFont kArialBlack10Maroon{F::ArialBlack, 10, false, false, kMaroon};
constexpr CaptionFont kCourier10{F::Courier, 10, false, false, kDefaultCaptionColor};
constexpr CaptionFont kCourier10Blue{F::Courier, 10, false, false, kBlue};

// Every button is 23 by 22 pixels at 8 pixels from the sheet's top, except the half-height Fonts
// buttons and the 25-pixel Submit button, which set their own sizes. Buttons of one group stand 24
// pixels apart (23 wide plus a one-pixel gap), and a larger step starts a new group, as from
// sbClear at 72 to sbBold at 104.
constexpr int kWidth = 23;
constexpr int kHeight = 22;
constexpr int kTop = 8;

// A button with a text caption.
ToolButtonDef text(const char* sheet, const char* name, int left, const char* caption,
                    CaptionFont font, const char* hint, A action, const char* open = nullptr,
                    const char* close = nullptr) {
    // The braces follow ToolButtonDef's field order: sheet, name, left, top, width, height,
    // caption, font, icon, hint, action, open, close; the icon is null, which together with a
    // caption makes a text button.
    return {sheet, name, left, kTop, kWidth, kHeight, caption, font, nullptr, hint, action, open,
            close};
}

// A button with a picture.
ToolButtonDef picture(const char* sheet, const char* name, int left, const char* icon,
                       const char* hint, A action, const char* open = nullptr,
                       const char* close = nullptr) {
    // A null caption is what showFace reads as a picture button; kSans8 only fills the font field,
    // which is never used for a picture.
    return {sheet, name, left, kTop, kWidth, kHeight, nullptr, kSans8, icon, hint, action, open,
            close};
}

// The four half-height monospace buttons of the Fonts sheet.
ToolButtonDef small(const char* name, int left, int top, const char* caption, const char* hint,
                     const char* open, const char* close) {
    // Height 14 lets two of these stack in one button's place: the table puts one row at top 5 and
    // the next at 19, which is 5 + 14. All four wrap the selection in their tags.
    return {"tsFonts", name, left, top, kWidth, 14, caption, kArial8Green, nullptr, hint, A::Wrap,
            open, close};
}

// The short names stand for the seven sheets' objectNames, which buildTagToolbar looks up with
// findChild; an entry whose sheet is not found is never built.
std::vector<ToolButtonDef> makeButtons() {
    const char* s = "tsStandard";
    const char* f = "tsFonts";
    const char* l = "tsLists";
    const char* t = "tsTables";
    const char* fr = "tsFrames";
    const char* ad = "tsAdvanced";
    const char* st = "tsStyleSheets";
    // Entries stay grouped by sheet and, within a sheet, by rising left. Insert entries give only
    // open, Wrap entries give open and close, Popup entries put a menu name in open that must
    // match a menu of makePopupItems or the button is disabled, and Command entries give neither,
    // so runFixedMarkup does nothing for them.
    return {
        text(s, "sbParagraph", 0, "\u00B6", kCourier10, "Paragraph\r\nWith open tag only",
             A::Insert, "<P>"),
        picture(s, "sbParagraph2", 24, "paragraph-close", "Paragraph\r\nWith open and close tags",
                A::Wrap, "<P>", "</P>"),
        text(s, "sbBreak", 48, "BR", kSans8Bold, "Break", A::Insert, "<BR>"),
        text(s, "sbClear", 72, "Clr", kSans8Bold, "<BR clear=***>", A::Popup, "pmClear"),
        picture(s, "sbBold", 104, "bold", "Bold", A::Wrap, "<B>", "</B>"),
        picture(s, "sbItalic", 128, "italic", "Italics", A::Wrap, "<I>", "</I>"),
        picture(s, "sbUnderline", 152, "underline", "Underline", A::Wrap, "<U>", "</U>"),
        picture(s, "sbCenter", 184, "center", "Center", A::Wrap, "<CENTER>", "</CENTER>"),
        picture(s, "sbRight", 208, "right", "Right Justify ( <P align=right>..</P>", A::Wrap,
                "<P align=right>", "</P>"),
        picture(s, "sbAlign", 232, "align-menu", "align=***/ valign=*** Menu ", A::Popup,
                "pmAlign"),
        picture(s, "sbHR", 264, "hrule", "Horizontal Rule", A::Command),
        picture(s, "sbComment", 288, "comment", "Comment", A::Wrap, "<!--", "-->"),
        picture(s, "sbColor", 312, "color", "Color Selector", A::Command),
        picture(s, "sbImage", 336, "image", "Image Selector", A::Command),
        picture(s, "sbLink", 360, "link", "Link", A::Command),
        picture(s, "sbAnchorLink", 384, "anchor-link", "Anchor Link", A::Command),
        picture(s, "sbAnchorName", 408, "anchor-name", "Anchor Name", A::Command),
        picture(s, "sbEMail", 432, "email", "E-Mail Link", A::Command),

        picture(f, "sbFontSelect", 8, "font", "Font Selector", A::Command),
        text(f, "sbFontPlus", 32, "F+", kArial8Red, "Font Size +1", A::Wrap, "<FONT size=+1>",
             "</FONT>"),
        text(f, "sbFontMinus", 56, "F-", kArial8Red, "Font Size -1", A::Wrap, "<FONT size=-1>",
             "</FONT>"),
        text(f, "sbPre", 88, "PRE", kArial8Black, "Preformatted Text", A::Wrap, "<PRE>", "</PRE>"),
        text(f, "sbSup", 112, "SUP", kArial8Black, "Superscript", A::Wrap, "<SUP>", "</SUP>"),
        text(f, "sbSub", 136, "SUB", kArial8Black, "Subscript", A::Wrap, "<SUB>", "</SUB>"),
        text(f, "sbStrong", 168, "ST", kArial8BoldBlue, "Strong", A::Wrap, "<STRONG>",
             "</STRONG>"),
        text(f, "sbEmphasized", 192, "EM", kArial8BoldBlue, "Emphasized Text", A::Wrap, "<EM>",
             "</EM>"),
        text(f, "sbH1", 224, "H1", kSans8BoldRed, "Heading 1", A::Wrap, "<H1>", "</H1>"),
        text(f, "sbH2", 248, "H2", kSans8BoldRed, "Heading 2", A::Wrap, "<H2>", "</H2>"),
        text(f, "sbH3", 272, "H3", kSans8BoldRed, "Heading 3", A::Wrap, "<H3>", "</H3>"),
        text(f, "sbH4", 296, "H4", kSans8BoldRed, "Heading 4", A::Wrap, "<H4>", "</H4>"),
        text(f, "sbH5", 320, "H5", kSans8BoldRed, "Heading 5", A::Wrap, "<H5>", "</H5>"),
        text(f, "sbH6", 344, "H6", kSans8BoldRed, "Heading 6", A::Wrap, "<H6>", "</H6>"),
        small("sbKeybd", 376, 5, "KBD", "Keyboard Input Monospaced Font", "<KBD>", "</KBD>"),
        small("sbSample", 376, 19, "SAM", "Sample Text Monospaced Font", "<SAMP>", "</SAMP>"),
        small("sbCode", 400, 5, "CDE", "Computer Code Monospaced Font", "<CODE>", "</CODE>"),
        small("sbTypewriter", 400, 19, "TT", "Typewriter Text Monospaced Font", "<TT>", "</TT>"),

        picture(l, "sbOrderedList", 8, "list-ordered", "Ordered List", A::Command),
        picture(l, "sbUnorderedList", 40, "list-unordered", "Unordered List", A::Command),
        text(l, "sbLI", 80, "LI", kArialBlack10, "<LI> .. List Item", A::Insert, "<LI>"),
        text(l, "sbOL", 112, "OL", kArialBlack10, "<OL>..</OL>", A::Wrap, "<OL>", "</OL>"),
        text(l, "sbUL", 144, "UL", kArialBlack10, "<UL>..</UL>", A::Wrap, "<UL>", "</UL>"),
        picture(l, "sbDefinitionList", 184, "list-definition", "Definition List", A::Command),
        text(l, "sbDL", 216, "DL", kArialBlack10Maroon, "<DL>..</DL>", A::Wrap, "<DL>", "</DL>"),
        text(l, "sbDT", 248, "DT", kArialBlack10Maroon, "Defenition Term", A::Insert, "<DT>"),
        text(l, "sbDD", 280, "DD", kArialBlack10Maroon, "Definition Item", A::Insert, "<DD>"),
        text(l, "sbMnuList", 328, "Mnu", kSans8Red, "Menu List", A::Wrap, "<MENU>", "</MENU>"),
        text(l, "sbDirList", 360, "Dir", kSans8Red, "Directory List", A::Wrap, "<DIR>", "</DIR>"),

        picture(t, "sbTableWiz", 8, "table", "Table Wizard", A::Command),
        text(t, "sbTbl", 40, "TBL", kSans8BoldBlue, "<TABLE>..</TABLE>", A::Wrap, "<TABLE>",
             "</TABLE>"),
        text(t, "sbTH", 72, "TH", kSans8BoldBlue, "Table Header", A::Wrap, "<TH>", "</TH>"),
        text(t, "sbTR", 104, "TR", kSans8BoldBlue, "Table Row", A::Wrap, "<TR>", "</TR>"),
        text(t, "sbTD", 136, "TD", kSans8BoldBlue, "Table Data", A::Wrap, "<TD>", "</TD>"),
        text(t, "sbCA", 168, "CA", kSans8BoldBlue, "Table Caption", A::Wrap, "<CAPTION>",
             "</CAPTION>"),
        text(t, "sbWid", 216, "WID", kSans8, "width=", A::Insert, " width="),
        text(t, "sbHt", 248, "HT", kSans8, "height=", A::Insert, " height="),
        text(t, "sbBor", 280, "BOR", kSans8, "border=", A::Insert, " border="),
        text(t, "sbRSp", 312, "RSp", kSans8, "rowspan=", A::Insert, " rowspan="),
        text(t, "sbCSp", 344, "CSp", kSans8, "colspan=", A::Insert, " colspan="),
        text(t, "sbCes", 376, "CeS", kSans8, "cellspacing=", A::Insert, " cellspacing="),
        text(t, "sbCep", 408, "CeP", kSans8, "cellpadding=", A::Insert, " cellpadding="),

        picture(fr, "sbFrameWizard", 8, "frames", "Frame Wizard", A::Command),
        text(fr, "sbFS", 40, "FS", kSans8BoldRed, "<FRAMESET>..</FRAMESET>", A::Wrap,
             "<FRAMESET>", "</FRAMESET>"),
        text(fr, "sbFR", 64, "FR", kSans8BoldRed, "<FRAME>..</FRAME>", A::Wrap, "<FRAME>",
             "</FRAME>"),
        text(fr, "sbNF", 88, "NF", kSans8BoldRed, "<NOFRAMES>..</NOFRAMES>", A::Wrap,
             "<NOFRAMES>", "</NOFRAMES>"),
        text(fr, "sbFB", 120, "fb", kSans8Fuchsia, "frameborder=", A::Insert, " frameborder="),
        text(fr, "sbMW", 144, "mw", kSans8Fuchsia, "marginwidth=", A::Insert, " marginwidth="),
        text(fr, "sbMH", 168, "mh", kSans8Fuchsia, "marginheight=", A::Insert, " marginheight="),
        picture(fr, "sbTarget", 200, "target", "Target", A::Popup, "pmTarget"),

        picture(ad, "sbBGSound", 8, "sound", "Background Sound", A::Command),
        picture(ad, "sbMarquee", 184, "marquee", "Marquee", A::Command),
        picture(ad, "sbJavaScript", 216, "script", "Java Script", A::Command),
        picture(ad, "sbForm", 256, "form", "Form", A::Command),
        picture(ad, "sbFormInput", 280, "form-input", "Form Input", A::Popup, "pmFormInput"),
        picture(ad, "sbFormMenu", 304, "form-menu", "Form Menu", A::Command),
        // Placeholder names and values (x) for the author to edit; each element keeps its own
        // letter case.
        picture(ad, "sbFormMnuItm", 328, "form-menu-item", "Menu Item", A::Insert,
                "<OPTION VALUE=\"x\">"),
        {ad, "sbFormSubmit", 352, kTop, 25, kHeight, nullptr, kSans8, "form-submit",
         "Submit Button", A::Insert,
         "<INPUT TYPE=\"Submit\" NAME=\"Submit\" VALUE=\"Submit\">", nullptr},
        picture(ad, "sbFormReset", 376, "form-reset", "Reset Button", A::Insert,
                "<INPUT TYPE=\"reset\" NAME=\"Reset\" VALUE=\"Reset\">"),
        picture(ad, "sbFormGButton", 400, "form-button", "Generic Button", A::Insert,
                "<INPUT TYPE=\"button\" NAME=\"submit\" VALUE=\"Go!\" ONCLICK=\"x()\">"),

        text(st, "CSS", 8, "CSS", kSans8BlueUnderline, "Link to an  external Style Sheet",
             A::Command),
        text(st, "sbStyle", 40, "STY", kSans8Blue, "<STYLE>..</STYLE>", A::Wrap,
             "<STYLE type=\"text/css\">", "</STYLE>"),
        picture(st, "sbStyTypeClass", 72, "style-rule", "Create a Type or Class Definition",
                A::Command),
        text(st, "sbStyleDiv", 104, "DIV", kSans8Blue, "<DIV class=\"XXX\">..</DIV>",
             A::Command),
        text(st, "sbStyleSpan", 128, "SPN", kSans8Blue, "<SPAN class=\"XXX\">..</SPAN>",
             A::Command),
        text(st, "sbStyleParagraph", 152, "\u00B6", kCourier10Blue, "<P class=\"XXXX\">...</P>",
             A::Command),
        picture(st, "sbStyleLink", 184, "style-link", "Style Sheet Link", A::InsertLines,
                "A {color:Blue; font-family: Verdana, Arial, sans-serif; font-size: 10pt}\r\n"
                "     :link{text-decoration: underline}\r\n"
                "     :visited{text-decoration: underline}\r\n"
                "     :active{color: Red; text-decoration: none}\r\n"
                "     :hover{text-decoration: none; background: Yellow}\r\n"),
        picture(st, "sbStyImage", 208, "style-image", "Style Sheet Image", A::Command),
    };
}

// Each entry is menu, name, caption, markup and optionally close. Items of one menu stand
// together, and buildTagToolbar makes the menus in the order their names first appear: pmClear,
// pmAlign, pmFormInput, pmTarget.
std::vector<PopupItemDef> makePopupItems() {
    // Markup goes in exactly as written, so the items meant to go inside an open tag start with a
    // blank, as the align and target items do, while the pmClear items are whole tags of their
    // own.
    return {
        {"pmClear", "pmiClearLeft", "<BR clear=left>", "<BR clear=left>"},
        {"pmClear", "pmiClearRight", "<BR clear=right>", "<BR clear=right>"},
        {"pmClear", "pmiClearAll", "<BR clear=all>", "<BR clear=all>"},
        {"pmClear", "Cancel1", "Cancel", nullptr},
        {"pmAlign", "pmiALeft", "align=\"left\"", " align=\"left\""},
        {"pmAlign", "pmiACenter", "align=\"center\"", " align=\"center\""},
        {"pmAlign", "pmiARight", "align=\"right\"", " align=\"right\""},
        {"pmAlign", "pmiATop", "align=\"top\"", " align=\"top\""},
        {"pmAlign", "pmiAMiddle", "align=\"middle\"", " align=\"middle\""},
        {"pmAlign", "pmiABottom", "align=\"bottom\"", " align=\"bottom\""},
        {"pmAlign", "pmiVATop", "valign=\"top\"", " valign=\"top\""},
        {"pmAlign", "pmiVAMiddle", "valign=\"middle\"", " valign=\"middle\""},
        {"pmAlign", "pmiVABottom", "valign=\"bottom\"", " valign=\"bottom\""},
        // Typed into a BODY tag after its other attributes, hence no leading blank.
        {"pmAlign", "pmiBGProp", "bgproperties=\"fixed\"", "bgproperties=\"fixed\""},
        {"pmAlign", "pmiCancel", "Cancel", nullptr},
        // No Cancel item: a click elsewhere closes the menu.
        {"pmFormInput", "pmiFormText", "Text",
         "<INPUT TYPE=\"text\" NAME=\"x\" SIZE=\"40\">"},
        {"pmFormInput", "pmiFormPassword", "Password",
         "<INPUT Type=\"password\" NAME=\"x\" SIZE=\"40\">"},
        {"pmFormInput", "pmiFormTextArea", "TextArea",
         "<TEXTAREA NAME=\"x\" ROWS=\"4\" COLS=\"40\" WRAP>", "</TEXTAREA>"},
        {"pmFormInput", "pmiFormRadio", "Radio",
         "<INPUT TYPE=\"radio\" NAME=\"x\" VALUE=\"x\">"},
        {"pmFormInput", "pmiFormCheckbox", "Checkbox",
         "<INPUT TYPE=\"checkbox\" NAME=\"x\" VALUE=\"x\">"},
        {"pmFormInput", "pmiFormHidden", "Hidden",
         "<INPUT TYPE=\"hidden\" NAME=\"x\" VALUE=\"x\">"},
        // The four frame names are the ones the frames wizard proposes.
        {"pmTarget", "pmiTargetNew", "target=\"_new\"", " target=\"_new\""},
        {"pmTarget", "pmiTargetTop", "target=\"_top\"", " target=\"_top\""},
        {"pmTarget", "pmiTargetSelf", "target=\"_self\"", " target=\"_self\""},
        {"pmTarget", "pmiTargetParent", "target=\"_parent\"", " target=\"_parent\""},
        {"pmTarget", "pmiFrame1", "target=\"Frame1\"", " target=\"Frame1\""},
        {"pmTarget", "pmiFrame2", "target=\"Frame2\"", " target=\"Frame2\""},
        {"pmTarget", "pmiFrame3", "target=\"Frame3\"", " target=\"Frame3\""},
        {"pmTarget", "pmiFrame4", "target=\"Frame4\"", " target=\"Frame4\""},
        {"pmTarget", "pmiTarget", "target=", " target="},
        {"pmTarget", "pmiTargetCancel", "Cancel", nullptr},
    };
}

}  // namespace

// Built on the first call and kept for the life of the program, so the references and pointers
// handed out here and by findToolButton stay valid; the toolbar's click handlers capture them by
// reference.
const std::vector<ToolButtonDef>& toolbarButtons() {
    static const std::vector<ToolButtonDef> buttons = makeButtons();
    return buttons;
}

// Made once like toolbarButtons; the menu actions built from it keep references to its items.
const std::vector<PopupItemDef>& popupItems() {
    static const std::vector<PopupItemDef> items = makePopupItems();
    return items;
}

// Linear search by objectName, compared in full and with case; returns the first match, or nullptr
// when no button has that name.
const ToolButtonDef* findToolButton(std::string_view name) {
    for (const auto& b : toolbarButtons())
        if (name == b.name) return &b;
    return nullptr;
}

// The same search over the popup items.
const PopupItemDef* findPopupItem(std::string_view name) {
    for (const auto& item : popupItems())
        if (name == item.name) return &item;
    return nullptr;
}

// Popup and Command buttons have no fixed markup, since their menu or handler is connected in the
// widget layer; every other action makes its editor calls straight from the table entry.
void runFixedMarkup(EditorOps& ops, const ToolButtonDef& button) {
    switch (button.action) {
    case ToolAction::Insert: html1(ops, button.open); break;
    case ToolAction::InsertLines: {
        const std::string_view text = button.open;
        // Splits open at each LF and keeps the LF with its line. Example: "A\r\nB\r\n" runs from
        // 0, finds end 2, next 3, piece "A\r\n"; then from 3, end 5, next 6, piece "B\r\n"; from 6
        // equals the size and the loop stops. An empty open makes no call at all.
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = text.find('\n', from);
            // With no further LF the rest of the text is the last piece, so a last line without a
            // newline is still inserted.
            const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
            // The piece is copied into a std::string for html1, since a substring of the view has
            // no terminator of its own.
            html1(ops, std::string(text.substr(from, next - from)));
            from = next;
        }
        break;
    }
    // Every Wrap entry of the table sets both open and close.
    case ToolAction::Wrap: html2(ops, button.open, button.close); break;
    // The switch names every ToolAction, so an action added later needs its own case here.
    case ToolAction::Popup:
    case ToolAction::Command: break;
    }
}

// Only the TextArea item has closing markup, so it alone wraps the selection; every other item
// with markup is inserted as it stands.
void runPopupItem(EditorOps& ops, const PopupItemDef& item) {
    // Cancel items have null markup: choosing one closes the menu as any choice does and leaves
    // the document unchanged.
    if (!item.markup) return;
    if (item.close)
        html2(ops, item.markup, item.close);
    else
        html1(ops, item.markup);
}

// Adds the three positions plus a fixed 5 pixels across and 90 down. Example: window corner (100,
// 50), button at (72, 8) on its sheet and panel at (0, 30) give (100 + 72 + 0 + 5, 50 + 8 + 30 +
// 90) = (177, 178).
ScreenPoint toolbarPopupPoint(ScreenPoint windowTopLeft, ScreenPoint buttonOnSheet,
                              ScreenPoint panelInTop) {
    return {windowTopLeft.x + buttonOnSheet.x + panelInTop.x + 5,
            windowTopLeft.y + buttonOnSheet.y + panelInTop.y + 90};
}

}  // namespace wrenfold
