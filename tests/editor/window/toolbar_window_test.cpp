// The tag toolbar in a real window: every fixed-markup button and popup item clicked through
// its control, the edge cases of wrapping and inserting, where popups open, and the look of
// the sheets.
#include "tests/support/ToolbarFixture.h"

#include "editor/window/ToolbarTable.h"

#include <QFontMetrics>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace wrenfold::testing_toolbar {
namespace {

class ToolbarWindow : public WindowFixture {
protected:
    // Opens the popup of button, and once it shows, clicks the item by name.
    // Returns the popup that showed (null if none did).
    QMenu* chooseFromPopup(QAbstractButton* button, const char* item) {
        QMenu* shown = nullptr;
        // The zero-delay timer is queued before the click, so it runs from the event loop while
        // the popup opened by the click is up. Whatever popup is active at that moment is taken as
        // the one the button opened, and shown stays null if there is none.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown) return;
            // The item is looked up by object name, not by caption; if the name is missing nothing
            // is clicked, and the document is left unchanged.
            if (auto* action = shown->findChild<QAction*>(item))
                QTest::mouseClick(shown, Qt::LeftButton, {},
                                  shown->actionGeometry(action).center());
            // A chosen item normally closes its menu itself; closing here only when it is still
            // visible keeps a missed item from leaving the popup open for the next case.
            if (shown->isVisible()) shown->close();
        });
        click(button);
        // shown is written only by the timer callback, so the value returned is the popup seen
        // while click was still running, or null.
        return shown;
    }
};

// Every fixed-markup button with the markup it must make: close == nullptr means insert.
struct MarkupCase {
    const char* button;
    const char* open;
    const char* close;
};

// Entries that start with a blank, such as " width=", are attribute fragments meant for the inside
// of a tag; they follow the same open-only rule as "<P>" or "<BR>".
const MarkupCase kMarkupCases[] = {
    {"sbParagraph", "<P>", nullptr},
    {"sbParagraph2", "<P>", "</P>"},
    {"sbBreak", "<BR>", nullptr},
    {"sbBold", "<B>", "</B>"},
    {"sbItalic", "<I>", "</I>"},
    {"sbUnderline", "<U>", "</U>"},
    {"sbCenter", "<CENTER>", "</CENTER>"},
    {"sbRight", "<P align=right>", "</P>"},
    {"sbComment", "<!--", "-->"},
    {"sbFontPlus", "<FONT size=+1>", "</FONT>"},
    {"sbFontMinus", "<FONT size=-1>", "</FONT>"},
    {"sbPre", "<PRE>", "</PRE>"},
    {"sbSup", "<SUP>", "</SUP>"},
    {"sbSub", "<SUB>", "</SUB>"},
    {"sbStrong", "<STRONG>", "</STRONG>"},
    {"sbEmphasized", "<EM>", "</EM>"},
    {"sbH1", "<H1>", "</H1>"},
    {"sbH2", "<H2>", "</H2>"},
    {"sbH3", "<H3>", "</H3>"},
    {"sbH4", "<H4>", "</H4>"},
    {"sbH5", "<H5>", "</H5>"},
    {"sbH6", "<H6>", "</H6>"},
    {"sbCode", "<CODE>", "</CODE>"},
    {"sbKeybd", "<KBD>", "</KBD>"},
    {"sbSample", "<SAMP>", "</SAMP>"},
    {"sbTypewriter", "<TT>", "</TT>"},
    {"sbLI", "<LI>", nullptr},
    {"sbOL", "<OL>", "</OL>"},
    {"sbUL", "<UL>", "</UL>"},
    {"sbDL", "<DL>", "</DL>"},
    {"sbDT", "<DT>", nullptr},
    {"sbDD", "<DD>", nullptr},
    {"sbMnuList", "<MENU>", "</MENU>"},
    {"sbDirList", "<DIR>", "</DIR>"},
    {"sbTbl", "<TABLE>", "</TABLE>"},
    {"sbTH", "<TH>", "</TH>"},
    {"sbTR", "<TR>", "</TR>"},
    {"sbTD", "<TD>", "</TD>"},
    {"sbCA", "<CAPTION>", "</CAPTION>"},
    {"sbWid", " width=", nullptr},
    {"sbHt", " height=", nullptr},
    {"sbBor", " border=", nullptr},
    {"sbRSp", " rowspan=", nullptr},
    {"sbCSp", " colspan=", nullptr},
    {"sbCes", " cellspacing=", nullptr},
    {"sbCep", " cellpadding=", nullptr},
    {"sbFormMnuItm", "<OPTION VALUE=\"x\">", nullptr},
    {"sbFormSubmit", "<INPUT TYPE=\"Submit\" NAME=\"Submit\" VALUE=\"Submit\">", nullptr},
    {"sbFormReset", "<INPUT TYPE=\"reset\" NAME=\"Reset\" VALUE=\"Reset\">", nullptr},
    {"sbFormGButton", "<INPUT TYPE=\"button\" NAME=\"submit\" VALUE=\"Go!\" ONCLICK=\"x()\">",
     nullptr},
    {"sbFS", "<FRAMESET>", "</FRAMESET>"},
    {"sbFR", "<FRAME>", "</FRAME>"},
    {"sbNF", "<NOFRAMES>", "</NOFRAMES>"},
    {"sbFB", " frameborder=", nullptr},
    {"sbMW", " marginwidth=", nullptr},
    {"sbMH", " marginheight=", nullptr},
};

TEST_F(ToolbarWindow, EveryFixedMarkupButtonMakesItsOneCall) {
    for (const MarkupCase& c : kMarkupCases) {
        SCOPED_TRACE(c.button);
        // Worked case for sbBold: forwards gives "a<B>bc</B>d" with selStart 4 and length 2.
        // Backwards gives the same text with selStart 6 and length -2, so the selection keeps its
        // direction. The bare caret gives "a<B></B>bcd" with the caret at 4, between the tags.
        for (long length : {2L, -2L, 0L}) {
            // "bc" of "abcd", selected forwards (caret at 1) or backwards (caret at 3), or
            // the caret alone at 1
            setDocument("abcd", length >= 0 ? 1 : 3, length);
            // The spy is made after setDocument, so only the edits made by the click itself are
            // counted.
            QSignalSpy edits(memo(), &DocumentEditor::documentChanged);
            click(c.button);
            const std::string open = c.open;
            // A null close becomes an empty string so both kinds of entry share one expected
            // formula; for open-only entries that gives, for example, "a<P>bcd".
            const std::string close = c.close ? c.close : "";
            const std::string selected = length ? "bc" : "";
            EXPECT_EQ(memo()->bytes(), "a" + open + selected + close + (length ? "d" : "bcd"));
            // lower is the position right after the opening markup; for sbRight, whose "<P
            // align=right>" has 15 characters, it is 16.
            const long lower = 1 + static_cast<long>(open.size());
            EXPECT_EQ(memo()->selStart(), length >= 0 ? lower : lower + 2);
            EXPECT_EQ(memo()->selLength(), length);
            EXPECT_EQ(edits.count(), c.close ? 2 : 1);  // html2 edits twice, html1 once
        }
    }
}

// One popup item: the button that opens the popup, the object name of that QMenu, the item's
// object name and the caption it shows.
struct PopupCase {
    const char* button;
    const char* menu;
    const char* item;
    const char* caption;
    const char* inserts;  // nullptr: nothing
    const char* closes = nullptr;  // set: inserts and closes wrap the selection
};

// The align and target captions have no leading blank, but what they insert does. pmiBGProp
// inserts exactly its caption, each Cancel item inserts nothing, and only pmiFormTextArea wraps
// the selection.
const PopupCase kPopupCases[] = {
    {"sbClear", "pmClear", "pmiClearLeft", "<BR clear=left>", "<BR clear=left>"},
    {"sbClear", "pmClear", "pmiClearRight", "<BR clear=right>", "<BR clear=right>"},
    {"sbClear", "pmClear", "pmiClearAll", "<BR clear=all>", "<BR clear=all>"},
    {"sbClear", "pmClear", "Cancel1", "Cancel", nullptr},
    {"sbAlign", "pmAlign", "pmiALeft", "align=\"left\"", " align=\"left\""},
    {"sbAlign", "pmAlign", "pmiACenter", "align=\"center\"", " align=\"center\""},
    {"sbAlign", "pmAlign", "pmiARight", "align=\"right\"", " align=\"right\""},
    {"sbAlign", "pmAlign", "pmiATop", "align=\"top\"", " align=\"top\""},
    {"sbAlign", "pmAlign", "pmiAMiddle", "align=\"middle\"", " align=\"middle\""},
    {"sbAlign", "pmAlign", "pmiABottom", "align=\"bottom\"", " align=\"bottom\""},
    {"sbAlign", "pmAlign", "pmiVATop", "valign=\"top\"", " valign=\"top\""},
    {"sbAlign", "pmAlign", "pmiVAMiddle", "valign=\"middle\"", " valign=\"middle\""},
    {"sbAlign", "pmAlign", "pmiVABottom", "valign=\"bottom\"", " valign=\"bottom\""},
    {"sbAlign", "pmAlign", "pmiBGProp", "bgproperties=\"fixed\"", "bgproperties=\"fixed\""},
    {"sbAlign", "pmAlign", "pmiCancel", "Cancel", nullptr},
    {"sbFormInput", "pmFormInput", "pmiFormText", "Text",
     "<INPUT TYPE=\"text\" NAME=\"x\" SIZE=\"40\">"},
    {"sbFormInput", "pmFormInput", "pmiFormPassword", "Password",
     "<INPUT Type=\"password\" NAME=\"x\" SIZE=\"40\">"},
    {"sbFormInput", "pmFormInput", "pmiFormTextArea", "TextArea",
     "<TEXTAREA NAME=\"x\" ROWS=\"4\" COLS=\"40\" WRAP>", "</TEXTAREA>"},
    {"sbFormInput", "pmFormInput", "pmiFormRadio", "Radio",
     "<INPUT TYPE=\"radio\" NAME=\"x\" VALUE=\"x\">"},
    {"sbFormInput", "pmFormInput", "pmiFormCheckbox", "Checkbox",
     "<INPUT TYPE=\"checkbox\" NAME=\"x\" VALUE=\"x\">"},
    {"sbFormInput", "pmFormInput", "pmiFormHidden", "Hidden",
     "<INPUT TYPE=\"hidden\" NAME=\"x\" VALUE=\"x\">"},
    {"sbTarget", "pmTarget", "pmiTargetNew", "target=\"_new\"", " target=\"_new\""},
    {"sbTarget", "pmTarget", "pmiTargetTop", "target=\"_top\"", " target=\"_top\""},
    {"sbTarget", "pmTarget", "pmiTargetSelf", "target=\"_self\"", " target=\"_self\""},
    {"sbTarget", "pmTarget", "pmiTargetParent", "target=\"_parent\"", " target=\"_parent\""},
    {"sbTarget", "pmTarget", "pmiFrame1", "target=\"Frame1\"", " target=\"Frame1\""},
    {"sbTarget", "pmTarget", "pmiFrame2", "target=\"Frame2\"", " target=\"Frame2\""},
    {"sbTarget", "pmTarget", "pmiFrame3", "target=\"Frame3\"", " target=\"Frame3\""},
    {"sbTarget", "pmTarget", "pmiFrame4", "target=\"Frame4\"", " target=\"Frame4\""},
    {"sbTarget", "pmTarget", "pmiTarget", "target=", " target="},
    {"sbTarget", "pmTarget", "pmiTargetCancel", "Cancel", nullptr},
};

TEST_F(ToolbarWindow, EveryPopupItemInsertsItsTextThroughItsMenu) {
    for (const PopupCase& c : kPopupCases) {
        SCOPED_TRACE(c.item);
        auto* menu = control<QMenu>(c.menu);
        ASSERT_NE(menu, nullptr);
        auto* action = menu->findChild<QAction*>(c.item);
        ASSERT_NE(action, nullptr);
        // The caption is the text shown in the menu, which can differ from what the item inserts.
        EXPECT_EQ(action->text(), QString(c.caption));

        for (long length : {-2L, 0L}) {
            // "bc" of "abcd" selected backwards (caret at 3), or the caret alone at 1
            setDocument("abcd", length ? 3 : 1, length);
            QMenu* shown = chooseFromPopup(control(c.button), c.item);
            // Comparing with the named menu proves the button opens that very popup, not just any
            // popup.
            EXPECT_EQ(shown, menu);
            const std::string inserted = c.inserts ? c.inserts : "";
            const std::string closing = c.closes ? c.closes : "";
            const std::string selected = length ? "bc" : "";
            EXPECT_EQ(memo()->bytes(),
                      "a" + inserted + selected + closing + (length ? "d" : "bcd"));
            // Worked case for pmiClearLeft, 15 characters: with the backward selection the text
            // becomes "a<BR clear=left>bcd". SelStart 18 with length -2 still covers "bc" at 16
            // and 17. With the bare caret it ends at 16. The closing part of pmiFormTextArea lies
            // after the selection, so it never moves the caret.
            const long caret = (length ? 3 : 1) + static_cast<long>(inserted.size());
            EXPECT_EQ(memo()->selStart(), caret);
            EXPECT_EQ(memo()->selLength(), length);
        }
    }
}

// Items are compared by object name in menu order. The cancel items keep their differing names,
// and pmFormInput has no cancel item.
TEST_F(ToolbarWindow, PopupMenusKeepTheirItemOrder) {
    const struct {
        const char* menu;
        QStringList items;
    } menus[] = {
        {"pmClear", {"pmiClearLeft", "pmiClearRight", "pmiClearAll", "Cancel1"}},
        {"pmAlign", {"pmiALeft", "pmiACenter", "pmiARight", "pmiATop", "pmiAMiddle",
                     "pmiABottom", "pmiVATop", "pmiVAMiddle", "pmiVABottom", "pmiBGProp",
                     "pmiCancel"}},
        {"pmFormInput", {"pmiFormText", "pmiFormPassword", "pmiFormTextArea", "pmiFormRadio",
                         "pmiFormCheckbox", "pmiFormHidden"}},
        {"pmTarget", {"pmiTargetNew", "pmiTargetTop", "pmiTargetSelf", "pmiTargetParent",
                      "pmiFrame1", "pmiFrame2", "pmiFrame3", "pmiFrame4", "pmiTarget",
                      "pmiTargetCancel"}},
    };
    for (const auto& m : menus) {
        QStringList names;
        for (QAction* a : control<QMenu>(m.menu)->actions()) names << a->objectName();
        EXPECT_EQ(names, m.items) << m.menu;
    }
}

TEST_F(ToolbarWindow, PopupOpensBelowItsButtonByTheToolbarRule) {
    auto* panel = control<QWidget>("pnlToolBar");
    // Every expected popup position below adds this panel offset, so the test stops at once if the
    // panel has moved.
    ASSERT_EQ(panel->pos(), QPoint(161, 1));
    const struct {
        const char* button;
        QPoint onSheet;
    } cases[] = {{"sbClear", {72, 8}},
                 {"sbAlign", {232, 8}},
                 {"sbFormInput", {280, 8}},
                 {"sbTarget", {200, 8}}};
    for (const auto& c : cases) {
        QAbstractButton* button = control(c.button);
        ASSERT_EQ(button->pos(), c.onSheet);
        QPoint at;
        // Same zero-delay pattern as chooseFromPopup, but the popup is only measured and closed
        // without choosing anything, so the document is not touched. If no popup shows, at stays a
        // null point.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                at = popup->pos();
                popup->close();
            }
        });
        click(button);
        const QPoint window = form->frameGeometry().topLeft();
        // Worked case for sbClear at (72, 8): the popup must open at the frame's top-left plus
        // (238, 99), that is 72+161+5 across and 8+1+90 down. It is measured from the outer frame,
        // not the client area.
        EXPECT_EQ(at, window + c.onSheet + QPoint(161, 1) + QPoint(5, 90)) << c.button;
    }
}

// After sbBold the selected "word" sits at 3 to 7; sbItalic wraps that selection, adding another 3
// characters in front, which gives selStart 6.
TEST_F(ToolbarWindow, BoldThenItalicNestsAroundTheSelection) {
    setDocument("word", 0, 4);
    click("sbBold");
    click("sbItalic");
    EXPECT_EQ(memo()->bytes(), "<B><I>word</I></B>");
    EXPECT_EQ(memo()->selStart(), 6);
    EXPECT_EQ(memo()->selLength(), 4);
}

// Each click inserts an opening and a closing part, yet one undo must remove both, so every button
// counts as a single undo step.
TEST_F(ToolbarWindow, EachButtonUndoesAsOneStep) {
    setDocument("word", 0, 4);
    click("sbBold");
    click("sbItalic");
    memo()->undo();
    EXPECT_EQ(memo()->bytes(), "<B>word</B>");
    memo()->undo();
    EXPECT_EQ(memo()->bytes(), "word");
    memo()->redo();
    EXPECT_EQ(memo()->bytes(), "<B>word</B>");
    // A custom button with both parts, and a popup item, the same way.
    form->CustomOpen[0] = "<EM>";
    form->CustomClose[0] = "</EM>";
    memo()->setSelStart(0);
    // Length 11 covers all of "<B>word</B>": 3 + 4 + 4.
    memo()->setSelLength(11);
    form->sbCClick(0);
    EXPECT_EQ(memo()->bytes(), "<EM><B>word</B></EM>");
    memo()->undo();
    EXPECT_EQ(memo()->bytes(), "<B>word</B>");
}

// Worked case for sbWid: with the caret at 3 in "<TD>", just before ">", the 7 characters of "
// width=" go in, and the caret ends at 10, right before ">".
TEST_F(ToolbarWindow, WrapAndInsertEdgeCases) {
    const struct {
        const char* button;
        const char* text;
        long start, length;
        const char* after;
        long afterStart, afterLength;
    } cases[] = {
        {"sbBold", "ab", 2, 0, "ab<B></B>", 5, 0},          // caret between the tags
        {"sbComment", "word", 0, 4, "<!--word-->", 4, 4},   // no blanks inside
        {"sbRight", "word", 0, 4, "<P align=right>word</P>", 15, 4},  // unquoted value
        {"sbParagraph", "word", 0, 4, "<P>word", 3, 4},     // never replaces the selection
        {"sbWid", "<TD>", 3, 0, "<TD width=>", 10, 0},      // caret right behind "="
    };
    for (const auto& c : cases) {
        setDocument(c.text, c.start, c.length);
        click(c.button);
        EXPECT_EQ(memo()->bytes(), c.after) << c.button;
        EXPECT_EQ(memo()->selStart(), c.afterStart) << c.button;
        EXPECT_EQ(memo()->selLength(), c.afterLength) << c.button;
    }
}

// Both set align to right, but the popup item adds a blank and a quoted value inside the existing
// tag at the caret. The button wraps the selection in a new paragraph with an unquoted value.
TEST_F(ToolbarWindow, RightButtonAndAlignItemDiffer) {
    setDocument("<P>", 2, 0);
    chooseFromPopup(control("sbAlign"), "pmiARight");
    EXPECT_EQ(memo()->bytes(), "<P align=\"right\">");
    setDocument("x", 0, 1);
    click("sbRight");
    EXPECT_EQ(memo()->bytes(), "<P align=right>x</P>");
}

// Each list gives one sheet's buttons in the order they stand from left to right.
TEST_F(ToolbarWindow, ButtonsAreFlatNeverTakeFocusAndStandOnTheirSheets) {
    const struct {
        const char* sheet;
        QStringList buttons;
    } sheets[] = {
        {"tsStandard", {"sbParagraph", "sbParagraph2", "sbBreak", "sbClear", "sbBold", "sbItalic",
                        "sbUnderline", "sbCenter", "sbRight", "sbAlign", "sbHR", "sbComment",
                        "sbColor", "sbImage", "sbLink", "sbAnchorLink", "sbAnchorName",
                        "sbEMail"}},
        {"tsFonts", {"sbFontSelect", "sbFontPlus", "sbFontMinus", "sbPre", "sbSup", "sbSub",
                     "sbStrong", "sbEmphasized", "sbH1", "sbH2", "sbH3", "sbH4", "sbH5", "sbH6",
                     "sbKeybd", "sbSample", "sbCode", "sbTypewriter"}},
        {"tsLists", {"sbOrderedList", "sbUnorderedList", "sbLI", "sbOL", "sbUL",
                     "sbDefinitionList", "sbDL", "sbDT", "sbDD", "sbMnuList", "sbDirList"}},
        {"tsTables", {"sbTableWiz", "sbTbl", "sbTH", "sbTR", "sbTD", "sbCA", "sbWid", "sbHt",
                      "sbBor", "sbRSp", "sbCSp", "sbCes", "sbCep"}},
        {"tsFrames", {"sbFrameWizard", "sbFS", "sbFR", "sbNF", "sbFB", "sbMW", "sbMH",
                      "sbTarget"}},
        {"tsAdvanced", {"sbBGSound", "sbMarquee", "sbJavaScript", "sbForm", "sbFormInput",
                        "sbFormMenu", "sbFormMnuItm", "sbFormSubmit", "sbFormReset",
                        "sbFormGButton"}},
        {"tsStyleSheets", {"CSS", "sbStyle", "sbStyTypeClass", "sbStyleDiv", "sbStyleSpan",
                           "sbStyleParagraph", "sbStyleLink", "sbStyImage"}},
    };
    for (const auto& s : sheets) {
        QWidget* sheet = control<QWidget>(s.sheet);
        int lastLeft = -1;
        for (const QString& name : s.buttons) {
            auto* b = form->findChild<QToolButton*>(name);
            ASSERT_NE(b, nullptr) << name.toStdString();
            EXPECT_EQ(b->parentWidget(), sheet) << name.toStdString();
            EXPECT_TRUE(b->autoRaise()) << name.toStdString();
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << name.toStdString();
            EXPECT_FALSE(b->toolTip().isEmpty()) << name.toStdString();
            // Equal x is allowed, so buttons stacked in one column, such as sbKeybd over sbSample,
            // pass in list order.
            EXPECT_GE(b->x(), lastLeft) << name.toStdString();  // left to right
            lastLeft = b->x();
        }
    }
}

// Geometries are relative to the sheet. The four monospace buttons are half height, 14 pixels, in
// two columns, each lower one starting where the upper ends: 5 + 14 = 19. Of the buttons listed,
// only sbFormSubmit is 25 wide rather than 23.
TEST_F(ToolbarWindow, MonospaceBlockAndSizes) {
    const struct {
        const char* button;
        QRect geometry;
    } cases[] = {
        {"sbKeybd", {376, 5, 23, 14}},   {"sbSample", {376, 19, 23, 14}},
        {"sbCode", {400, 5, 23, 14}},    {"sbTypewriter", {400, 19, 23, 14}},
        {"sbParagraph", {0, 8, 23, 22}}, {"sbEMail", {432, 8, 23, 22}},
        {"sbFormSubmit", {352, 8, 25, 22}}, {"sbCep", {408, 8, 23, 22}},
        {"sbDirList", {360, 8, 23, 22}},
    };
    for (const auto& c : cases) EXPECT_EQ(control(c.button)->geometry(), c.geometry) << c.button;
}

// Hints are compared character for character, blanks and spelling included, so any change to a
// hint's text breaks this test.
TEST_F(ToolbarWindow, HintsCaptionsAndFaces) {
    EXPECT_EQ(control("sbParagraph")->toolTip(), "Paragraph\nWith open tag only");
    EXPECT_EQ(control("sbParagraph")->text(), QString::fromUtf8("\u00B6"));
    EXPECT_EQ(control("sbAlign")->toolTip(), "align=***/ valign=*** Menu ");
    EXPECT_EQ(control("sbDT")->toolTip(), "Defenition Term");
    EXPECT_EQ(control("CSS")->toolTip(), "Link to an  external Style Sheet");

    const struct {
        const char* button;
        const char* caption;
        bool bold;
        QColor color;  // invalid: the palette's own
    } faces[] = {
        {"sbBreak", "BR", true, QColor()},
        {"sbFontPlus", "F+", false, QColor(255, 0, 0)},
        {"sbStrong", "ST", true, QColor(0, 0, 255)},
        {"sbH3", "H3", true, QColor(255, 0, 0)},
        {"sbTypewriter", "TT", false, QColor(0, 128, 0)},
        {"sbCode", "CDE", false, QColor(0, 128, 0)},
        {"sbMnuList", "Mnu", false, QColor(255, 0, 0)},
        {"sbTbl", "TBL", true, QColor(0, 0, 255)},
        {"sbCes", "CeS", false, QColor()},
        {"sbNF", "NF", true, QColor(255, 0, 0)},
        {"sbMH", "mh", false, QColor(255, 0, 255)},
    };
    // plain is the application palette's button text, expected for entries whose colour is
    // invalid.
    const QColor plain = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    for (const auto& f : faces) {
        QAbstractButton* b = control(f.button);
        EXPECT_EQ(b->text(), QString(f.caption)) << f.button;
        EXPECT_EQ(b->font().bold(), f.bold) << f.button;
        // Every listed face is 8 pt, whether bold or coloured.
        EXPECT_EQ(b->font().pointSize(), 8) << f.button;
        EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::ButtonText),
                  f.color.isValid() ? f.color : plain)
            << f.button;
    }
    // Arial Black 10 pt, or the heaviest weight of its stand-in; maroon on the DL group.
    for (const char* name : {"sbLI", "sbDD"}) {
        EXPECT_EQ(control(name)->font().pointSize(), 10) << name;
        EXPECT_GE(control(name)->font().weight(), QFont::Black) << name;
    }
    EXPECT_EQ(control("sbDD")->palette().color(QPalette::Active, QPalette::ButtonText),
              QColor(128, 0, 0));
    EXPECT_EQ(control("sbParagraph")->font().pointSize(), 10);
    // The TypeWriter hint asks for a fixed-pitch face without naming one.
    EXPECT_EQ(control("sbParagraph")->font().styleHint(), QFont::TypeWriter);
    EXPECT_TRUE(control("CSS")->font().underline());

    // Picture buttons show an icon from the resource, sharp at 16 px and at twice that.
    for (const char* name : {"sbParagraph2", "sbBold", "sbAlign", "sbTableWiz", "sbFormSubmit",
                             "sbStyImage", "sbTarget"}) {
        QAbstractButton* b = control(name);
        EXPECT_TRUE(b->text().isEmpty()) << name;
        EXPECT_FALSE(b->icon().pixmap(QSize(16, 16)).isNull()) << name;
        // QIcon::pixmap never returns more than the size asked for and may return less, so an
        // exact 32 by 32 shows that the icon has an image at least that large.
        EXPECT_EQ(b->icon().pixmap(QSize(32, 32)).size(), QSize(32, 32)) << name;
    }
}

// Each table entry that runs a command must have a handler known to the form by the button's name.
// Every table entry and every fixed-markup button must be enabled.
TEST_F(ToolbarWindow, EveryButtonIsLiveAndEachWizardHasItsHandler) {
    for (const ToolButtonDef& def : toolbarButtons()) {
        if (def.action == ToolAction::Command) {
            EXPECT_TRUE(TForm1::hasToolbarCommand(def.name)) << def.name << " has no handler";
        }
        EXPECT_TRUE(control(def.name)->isEnabled()) << def.name;
    }
    for (const MarkupCase& c : kMarkupCases) EXPECT_TRUE(control(c.button)->isEnabled()) << c.button;
    // The two popup buttons are also checked by name.
    EXPECT_TRUE(control("sbClear")->isEnabled());
    EXPECT_TRUE(control("sbAlign")->isEnabled());
}

TEST_F(ToolbarWindow, EveryCaptionFitsItsButtonSoNeighboursNeverRunTogether) {
    for (const ToolButtonDef& def : toolbarButtons()) {
        // Buttons without a caption, such as the picture buttons, are skipped.
        if (!def.caption) continue;
        QAbstractButton* b = control(def.name);
        // The limit comes from the width in the table, not from the widget. A 23-pixel button
        // allows a caption at most 21 pixels wide, so captions leave a margin and neighbours do
        // not touch.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), def.width - 2)
            << def.name << " \"" << def.caption << "\"";
    }
}

// The buttons take no focus, so clicking sbH1 must leave the focus on the editor, and the wrapped
// "bc" stays selected.
TEST_F(ToolbarWindow, ClickingAButtonLeavesTheEditorItsFocus) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    setDocument("abcd", 1, 2);
    memo()->setFocus();
    // The focus change is waited for, since it arrives through the event loop once the window is
    // active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo()->hasFocus(); }));
    click("sbH1");
    EXPECT_TRUE(memo()->hasFocus());
    EXPECT_EQ(memo()->selLength(), 2);
}

}  // namespace
}  // namespace wrenfold::testing_toolbar
