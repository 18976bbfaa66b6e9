// The style sheet dialogs through their controls: captions, sizes, pages, items, the boxes
// empty at start, the font family list, the colour boxes with the shared colour dialog and the
// link text of a picked sheet.
#include "editor/dialogs/cdlgCSS.h"
#include "editor/dialogs/cdlgStyImage.h"
#include "editor/dialogs/cdlgStyType.h"
#include "editor/dialogs/cdlgclassname.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/FontListBox.h"
#include "platform/ui/SharedColor.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace wrenfold {
namespace {

// Item texts in index order, so a comparison checks the order as well as the content.
QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Tab captions in page order.
QStringList tabsOf(const QTabWidget* pages) {
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
    return tabs;
}

// Texts of all labels anywhere under the widget; only ever searched with contains, so their order
// does not matter.
QStringList labelsOf(const QWidget& w) {
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
    return texts;
}

// Base is the palette role a line edit paints its background with; the colour boxes and the sample
// are checked through it.
QColor baseOf(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}
// Text is the role for a line edit's foreground, which the sample takes from the chosen text
// colour.
QColor textOf(const QWidget* w) {
    return w->palette().color(QPalette::Text);
}

class StyleDialogs : public testing::Test {
  protected:
    // The last chosen colour is shared across dialogs and outlives a test, so it is cleared before
    // each one; otherwise the order in which tests run would change what the colour prompt opens
    // on.
    void SetUp() override { wf::resetLastChosenColor(); }
    // A fresh prompter for each test; the colour and file answers queued on it are taken by the
    // dialogs' clicks one per prompt.
    wf::ScriptedPrompter prompter;
};

TEST_F(StyleDialogs, TypeDialogPagesItemsAndEmptyBoxes) {
    TdlgStyType dlg;
    EXPECT_EQ(dlg.objectName(), "TdlgStyType");
    EXPECT_EQ(dlg.windowTitle(), "Type or Class");
    // Checked before show, so this is the size the constructor gives.
    EXPECT_EQ(dlg.size(), QSize(313, 260));
    EXPECT_EQ(tabsOf(dlg.pcType), (QStringList{"Type", "Font", "Color/Space", "Text"}));
    EXPECT_EQ(dlg.pcType->currentIndex(), 0);

    const QStringList spacings{"4 pt", "6 pt", "8 pt", "4 em", "6 em", "4 px", "8 px"};
    // Each box paired with its exact items; word and letter spacing share one list.
    const std::pair<QComboBox*, QStringList> lists[] = {
        {dlg.CBGenericFont, {"serif", "sans-serif", "cursive", "fantasy", "monospace"}},
        {dlg.CBFontStyle, {"normal", "oblique", "italic"}},
        {dlg.CBFontWeight,
         {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700",
          "800", "900"}},
        {dlg.CBFontSize,
         {"12pt", "12px", "xx-small", "x-small", "small", "medium", "large", "x-large",
          "xx-large"}},
        {dlg.cbLineHeight, {"2", "3", "120%", "150%", "12 pt", "14 pt", "16 pt", "24 pt", "36 pt"}},
        {dlg.cbStyWordSpacing, spacings},
        {dlg.cbStyLetterSpacing, spacings},
        {dlg.cbStyIndent, {".5 in", "1 in", "10%", "20%"}},
        {dlg.cbStyWhite, {"pre", "nowrap", "normal"}},
        {dlg.cbStyTextAlign, {"left", "right", "center", "justify", ""}},
        {dlg.cbStyDecoration, {"none", "underline", "overline", "line-through", "blink"}},
        {dlg.cbStyCase, {"capitalize", "uppercase", "lowercase", "none"}},
        {dlg.cbStyVariant, {"small-caps", "none"}},
    };
    for (const auto& [box, items] : lists) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Looking the box up by its object name must return this same pointer, which ties the
        // member to the child carrying that name.
        EXPECT_EQ(dlg.findChild<QComboBox*>(box->objectName()), box);
        EXPECT_EQ(itemsOf(box), items);
        // No item is current at start even though each list has entries, so the text is empty.
        EXPECT_EQ(box->currentText(), "");
        // Every box is editable except the generic font box, which offers only its fixed families.
        EXPECT_EQ(box->isEditable(), box != dlg.CBGenericFont);
    }
    for (QLineEdit* box :
         {dlg.edtTypeName, dlg.EditFontFamily, dlg.edtStyColor, dlg.edtStyBackground}) {
        EXPECT_EQ(dlg.findChild<QLineEdit*>(box->objectName()), box);
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    }
    // The font list shows no name yet has entries, so a font can be picked though none is chosen.
    EXPECT_EQ(dlg.CBSelectFont->fontName(), "");
    EXPECT_GT(dlg.CBSelectFont->count(), 0);
    EXPECT_EQ(dlg.edtSample->text(), "Example");
    EXPECT_TRUE(dlg.edtSample->isReadOnly());
    // The sample starts with white text, the colour that the later colour tests work from.
    EXPECT_EQ(textOf(dlg.edtSample), QColor(Qt::white));
    for (const char* label :
         {"Type or Class Name:", "Select Font:", "Generic Font:", "Font-Style:", "Font-weight:",
          "Font-Size:", "Line Height:", "Color:", "Sample:", "Background:", "Word Spacing:",
          "Letter Spacing:", "Text Indent:", "White Space",
          "Text Align:", "Text Decoration:", "Text Case:", "Font Variant:"})
        EXPECT_TRUE(labelsOf(dlg).contains(label)) << label;
    // Only the opening of this long label is matched, across its embedded line breaks; joining all
    // the label texts with newlines lets contains search them as one string.
    EXPECT_TRUE(labelsOf(dlg).join('\n').contains(
        "Types :  Selectors which begin with a letter and overide \n"
        "             the appearance of built-in  HTML styles such "));
    EXPECT_EQ(dlg.EditFontFamily->toolTip(),
              "Selected Font Families will appear here \nseparated by commas.");
}

TEST_F(StyleDialogs, TypeDialogOpensWithTheFocusOnTheSelector) {
    TdlgStyType dlg;
    dlg.show();
    // The window is made active by hand and waited for, so focusWidget reflects the dialog's
    // initial focus rather than whatever held it before.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(QApplication::focusWidget(), dlg.edtTypeName);
}

TEST_F(StyleDialogs, ChosenFontsAndGenericFamiliesJoinTheFamilyList) {
    TdlgStyType dlg;
    // The Font page is shown first so that the font list is visible and can take keyboard focus
    // for the arrow keys.
    dlg.pcType->setCurrentIndex(1);
    dlg.show();
    // Needs two installed fonts to step between; the test stops here otherwise.
    ASSERT_GE(dlg.CBSelectFont->count(), 2);
    const QString first = dlg.CBSelectFont->itemText(0);
    const QString second = dlg.CBSelectFont->itemText(1);
    // Stepping with the arrow keys chooses each font passed over: first, second, first again.
    dlg.CBSelectFont->setFocus();
    QTest::keyClick(dlg.CBSelectFont, Qt::Key_Down);
    QTest::keyClick(dlg.CBSelectFont, Qt::Key_Down);
    QTest::keyClick(dlg.CBSelectFont, Qt::Key_Up);
    // Three steps give three entries joined by a comma and a space, the first font listed twice
    // because repeats are kept.
    EXPECT_EQ(dlg.EditFontFamily->text(), first + ", " + second + ", " + first);

    dlg.CBGenericFont->setFocus();
    // From no current item, one Down lands on index 0.
    QTest::keyClick(dlg.CBGenericFont, Qt::Key_Down);  // serif
    EXPECT_EQ(dlg.EditFontFamily->text(), first + ", " + second + ", " + first + ", serif");

    // The box stays editable; a later choice adds to what was typed.
    dlg.EditFontFamily->setText("Gill Sans");
    // Index 4 is monospace; it is appended after the typed text with the same separator, so the
    // family box is added to rather than replaced.
    dlg.CBGenericFont->setCurrentIndex(4);
    EXPECT_EQ(dlg.EditFontFamily->text(), "Gill Sans, monospace");
}

TEST_F(StyleDialogs, ColourBoxesTakeTheChosenColourAndTheSampleShowsIt) {
    TdlgStyType dlg;
    // Page 2 holds the colour boxes; showing it lets the clicks reach them.
    dlg.pcType->setCurrentIndex(2);
    dlg.show();
    // The sample's background is noted first so the check below can show that the text colour pick
    // leaves it alone.
    const QColor sampleBase = baseOf(dlg.edtSample);

    // The queued value is read with its bytes reversed, the low byte as red and the high byte as
    // blue, so 0x0000FF gives QColor(255, 0, 0) and the name red.
    prompter.color(0x0000FF);  // red
    QTest::mouseClick(dlg.edtStyColor, Qt::LeftButton);
    EXPECT_EQ(dlg.edtStyColor->text(), "red");
    EXPECT_EQ(baseOf(dlg.edtStyColor), QColor(255, 0, 0));
    // The colour box's pick sets only the sample's text colour; its background stays as noted.
    EXPECT_EQ(textOf(dlg.edtSample), QColor(255, 0, 0));
    EXPECT_EQ(baseOf(dlg.edtSample), sampleBase);

    // 0x00336699 comes out as #996633, its three bytes in reverse order.
    prompter.color(0x00336699);  // no name: #RRGGBB
    QTest::mouseClick(dlg.edtStyBackground, Qt::LeftButton);
    EXPECT_EQ(dlg.edtStyBackground->text(), "#996633");
    EXPECT_EQ(baseOf(dlg.edtStyBackground), QColor(0x99, 0x66, 0x33));
    // The background pick goes to the sample's background, while its text keeps the earlier red.
    EXPECT_EQ(baseOf(dlg.edtSample), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(textOf(dlg.edtSample), QColor(255, 0, 0));

    // The shared dialog opens on the colour chosen last.
    const auto asked = prompter.eventsOf(wf::PromptEvent::Type::Color);
    // Each click prompted once; the shared last colour now holds the second answer, which the next
    // colour prompt opens on.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(wf::lastChosenColor(), 0x00336699u);
}

TEST_F(StyleDialogs, CancelledColourDialogChangesNothing) {
    TdlgStyType dlg;
    dlg.pcType->setCurrentIndex(2);
    dlg.show();
    dlg.edtStyColor->setText("teal");
    const QColor colorBase = baseOf(dlg.edtStyColor);
    const QColor sampleText = textOf(dlg.edtSample);
    const QColor sampleBase = baseOf(dlg.edtSample);
    // Two cancels queued, one for each of the two clicks.
    prompter.color(std::nullopt);
    prompter.color(std::nullopt);
    QTest::mouseClick(dlg.edtStyColor, Qt::LeftButton);
    QTest::mouseClick(dlg.edtStyBackground, Qt::LeftButton);
    // Both boxes did prompt, so the unchanged state below comes from the cancels and not from
    // clicks that never reached a box.
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Color).size(), 2u);
    EXPECT_EQ(dlg.edtStyColor->text(), "teal");
    // The background box was empty and stays empty.
    EXPECT_EQ(dlg.edtStyBackground->text(), "");
    EXPECT_EQ(baseOf(dlg.edtStyColor), colorBase);
    EXPECT_EQ(textOf(dlg.edtSample), sampleText);
    EXPECT_EQ(baseOf(dlg.edtSample), sampleBase);
}

TEST_F(StyleDialogs, ImageDialogPagesChoicesAndBorderColour) {
    TdlgStyImage dlg;
    EXPECT_EQ(dlg.objectName(), "TdlgStyImage");
    EXPECT_EQ(dlg.windowTitle(), "Style Sheet Image");
    // Taken before show, as the constructor leaves it.
    EXPECT_EQ(dlg.size(), QSize(313, 214));
    EXPECT_EQ(tabsOf(dlg.pgcStyImage), (QStringList{"Position/Border", "Padding/Margins"}));
    EXPECT_EQ(dlg.pgcStyImage->currentIndex(), 0);
    // None is the only position checked at start.
    EXPECT_TRUE(dlg.rbPosNone->isChecked());
    EXPECT_FALSE(dlg.rbRelative->isChecked());
    EXPECT_FALSE(dlg.rbAbsolute->isChecked());
    EXPECT_EQ(dlg.rbRelative->text(), "Relative");
    EXPECT_EQ(dlg.rbAbsolute->text(), "Absolute");
    EXPECT_EQ(dlg.rbPosNone->text(), "None");
    EXPECT_EQ(itemsOf(dlg.cbBorThick), (QStringList{"thin", "medium", "thick"}));
    EXPECT_EQ(itemsOf(dlg.cbBorStyle), (QStringList{"none", "dotted", "dashed", "solid", "double",
                                                    "groove", "ridge", "inset", "outset"}));
    EXPECT_EQ(itemsOf(dlg.cbStyImgVert), (QStringList{"baseline", "middle", "sub", "super",
                                                      "text-top", "text-bottom", "top", "bottom"}));
    EXPECT_EQ(itemsOf(dlg.cbStyImgWrap),
              (QStringList{"left", "right", "left;clear:left", "right;clear:right"}));
    for (QComboBox* box : {dlg.cbBorThick, dlg.cbBorStyle, dlg.cbStyImgVert, dlg.cbStyImgWrap})
        EXPECT_EQ(box->currentText(), "") << box->objectName().toStdString();
    for (QLineEdit* box : {dlg.edtPosTop, dlg.edtPosRight, dlg.edtPosBottom, dlg.edtPosLeft,
                           dlg.edtBorColor, dlg.edtStyImgPad, dlg.edtStyImgMar})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    for (const char* label :
         {"Top:", "Right:", "Bottom:", "Left:", "Thickness:", "Style:", "Color:"})
        EXPECT_TRUE(labelsOf(dlg).contains(label)) << label;

    // Shown before the clicks so that the border colour box receives them.
    dlg.show();
    // A cancel first leaves the box empty; then green, whose middle byte does not move when the
    // byte order is reversed, fills the box and its background.
    prompter.color(std::nullopt);
    QTest::mouseClick(dlg.edtBorColor, Qt::LeftButton);
    EXPECT_EQ(dlg.edtBorColor->text(), "");
    prompter.color(0x00008000);  // green
    QTest::mouseClick(dlg.edtBorColor, Qt::LeftButton);
    EXPECT_EQ(dlg.edtBorColor->text(), "green");
    EXPECT_EQ(baseOf(dlg.edtBorColor), QColor(0, 0x80, 0));
}

TEST_F(StyleDialogs, ClassNameDialogStartsEmptyWithTheFocusInItsBox) {
    TdlgClassName dlg;
    EXPECT_EQ(dlg.objectName(), "TdlgClassName");
    EXPECT_EQ(dlg.windowTitle(), "Class Name");
    EXPECT_EQ(dlg.size(), QSize(221, 161));
    EXPECT_TRUE(labelsOf(dlg).contains("Class Name:"));
    EXPECT_EQ(dlg.edtClassName->text(), "");
    dlg.show();
    // Activated and waited for, as in the type dialog, so the focus check sees the start focus.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(QApplication::focusWidget(), dlg.edtClassName);
}

TEST_F(StyleDialogs, PickedSheetBecomesItsLinkTextRelativeToTheDocument) {
    // With a document path, the browse opens in the document's folder and the panel is ignored;
    // the first case also keeps the picked name's upper-case extension. Without a document path,
    // the panel folder is both the start and the base, and a file one folder above it gets a ../
    // prefix.
    const struct {
        const char* document;
        const char* panel;
        const char* picked;
        const char* text;
        const char* startsIn;  // where the browse dialog opens
    } cases[] = {
        {"/home/ann/web/index.html", "/srv", "/home/ann/web/css/Site.CSS", "css/Site.CSS",
         "/home/ann/web"},
        {"", "/home/ann/web", "/home/ann/web/css/Site.css", "css/Site.css", "/home/ann/web"},
        {"", "/home/ann/web/pages", "/home/ann/web/Main.css", "../Main.css", "/home/ann/web/pages"},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, while the fixture's prompter carries over; each case queues
        // its own answer before clicking.
        TDlgCSS dlg(c.document, c.panel);
        EXPECT_EQ(dlg.objectName(), "TDlgCSS");
        EXPECT_EQ(dlg.windowTitle(), "Style Sheet");
        EXPECT_EQ(dlg.size(), QSize(218, 199));
        dlg.show();
        // Text typed before browsing is replaced by the pick, not added to.
        dlg.EditFNCss->setText("typed before");
        prompter.file(wf::FileChoice{c.picked, 0});
        QTest::mouseClick(dlg.BtnFnEditCSS->browseButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.EditFNCss->text(), c.text) << c.picked;
        const wf::FileDialogRequest& asked = prompter.lastFileRequest();
        EXPECT_EQ(asked.folder, c.startsIn);
        // Two filters: style sheets first, then all files.
        ASSERT_EQ(asked.filters.size(), 2u);
        EXPECT_EQ(asked.filters[0].description, "Style Sheets (*.css)");
        EXPECT_EQ(asked.filters[0].patterns, "*.css");
        EXPECT_EQ(asked.filters[1].description, "All files (*.*)");
        EXPECT_EQ(asked.filters[1].patterns, "*.*");
        // The browse button is kept narrow, at most 25 pixels.
        EXPECT_LE(dlg.BtnFnEditCSS->width(), 25);
    }
    // A cancelled browse keeps the box as it is.
    TDlgCSS dlg("", "/srv");
    dlg.show();
    dlg.EditFNCss->setText("mine.css");
    prompter.file(std::nullopt);
    QTest::mouseClick(dlg.BtnFnEditCSS->browseButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.EditFNCss->text(), "mine.css");
}

}  // namespace
}  // namespace wrenfold
