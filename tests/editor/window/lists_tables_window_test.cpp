// The list and table wizards in a real window: each dialog driven through its controls (rows
// and columns typed and stepped, cells filled by Tab), what lands in the document, Rows and
// Columns texts that are not numbers, and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "editor/dialogs/cDlgOL.h"
#include "editor/dialogs/cDlgTable.h"
#include "editor/dialogs/cDlgUL.h"
#include "platform/Convert.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SharedColor.h"
#include "platform/ui/TextGrid.h"
#include "tests/support/ToolbarFixture.h"

// Failures show texts as texts rather than as bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace wrenfold::testing_toolbar {
namespace {

// Shows the dialog as a modal run would (the scripted run does not show it).
void show(QDialog& d) {
    // Shown and waited for so that focus, key clicks and cell editors behave as in a visible
    // dialog.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
}

// Keys go straight to the control meant, so that nothing depends on which window the
// platform makes active.
// Replaces the field's text by typing; an empty text clears it with Backspace.
void retype(wf::NumberField* field, const QString& text) {
    // Selecting all first makes the typed text replace the old value; for an empty text the
    // Backspace alone clears the field.
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Each Up or Down press steps the value by one: Up twice from 1 gives 3.
void step(wf::NumberField* field, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(field, key);
}

// The open cell editor, or the grid itself when no cell is being edited.
QWidget* keyTarget(wf::TextGrid* grid) {
    // indexWidget gives the editor open at the current cell, or null when none is open.
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    return editor ? editor : grid;
}

// Types each text into a cell from the first on, Tab moving on to the next cell (the first
// key typed into a cell opens its editor).
void fillByTab(wf::TextGrid* grid, const QStringList& texts) {
    // From cell 0,0, Tab moves along the row and on to the next row's first cell, so texts fill
    // row by row: a0 b0 c0 then a1 b1 c1 in a three-column grid.
    grid->setCurrentCell(0, 0);
    for (const QString& t : texts) {
        // Each character is sent as its Latin-1 key; an empty text sends only the Tab and leaves
        // its cell empty.
        for (QChar c : t) QTest::keyClick(keyTarget(grid), c.toLatin1());
        QTest::keyClick(keyTarget(grid), Qt::Key_Tab);
    }
}

class ListTableWizards : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The last chosen color is kept outside the window, so it is reset here to keep one test's
        // choice from reaching the next; TableFromEveryField checks it afterwards.
        wf::resetLastChosenColor();
    }
    // Runs the wizard of button, its dialog filled by fill (true: OK).
    template <class Dialog>
    void run(const char* button, std::function<bool(Dialog&)> fill) {
        // The scripted step casts to the expected dialog type, shows it and lets fill drive it; it
        // reports OK only when the cast worked and fill returned true.
        prompter.dialog([fill](QDialog& d) {
            auto* dialog = dynamic_cast<Dialog*>(&d);
            EXPECT_NE(dialog, nullptr);
            show(d);
            return dialog && fill(*dialog);
        });
        click(button);
        // Confirms the button really opened a dialog and consumed the scripted step.
        EXPECT_TRUE(prompter.scriptUsedUp());
    }
};

TEST_F(ListTableWizards, OrderedListFromTypedRowsAndCellsFilledByTab) {
    setDocument("xy", 1, 0);
    run<TDlgOL>("sbOrderedList", [](TDlgOL& d) {
        EXPECT_EQ(d.windowTitle(), "Ordered List");
        EXPECT_EQ(d.RadioGroupType->itemIndex(), 0);
        EXPECT_EQ(d.EditRow1->text(), "1");
        EXPECT_EQ(d.StringGridOL->rowCount(), 1);
        EXPECT_EQ(d.StringGridOL->columnCount(), 1);
        EXPECT_EQ(d.StringGridOL->columnWidth(0), 275);
        // Typing 3 into Rows resizes the grid at once to three rows.
        retype(d.EditRow1, "3");
        EXPECT_EQ(d.StringGridOL->rowCount(), 3);
        // Button 3 of the Type group is the capital Roman numerals item, written as type=I.
        d.RadioGroupType->button(3)->click();
        // The empty second cell still gives its own <LI> line.
        fillByTab(d.StringGridOL, {"<B>oak</B>", "", "elm"});
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    });
    EXPECT_EQ(memo()->bytes(),
              "x<OL type=I>\r\n\t<LI><B>oak</B>\r\n\t<LI>\r\n\t<LI>elm\r\n</OL>\r\ny");
    // The list goes in at caret 1 and the caret ends behind it, just before the final y.
    EXPECT_EQ(memo()->selStart(), static_cast<long>(memo()->bytes().size()) - 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(ListTableWizards, UnorderedListWithSteppedRowsStandsInFrontOfTheSelection) {
    setDocument("abcd", 1, 2);
    run<TDlgUL>("sbUnorderedList", [](TDlgUL& d) {
        EXPECT_EQ(d.windowTitle(), "Unordered List");
        EXPECT_TRUE(d.RadioButtonDisc->isChecked());
        // Up twice from 1 shows 3; Down once then leaves 2 rows.
        step(d.EditRow2, Qt::Key_Up, 2);
        EXPECT_EQ(d.EditRow2->text(), "3");
        step(d.EditRow2, Qt::Key_Down, 1);
        EXPECT_EQ(d.StringGridUL->rowCount(), 2);
        d.RadioButtonSquare->click();
        fillByTab(d.StringGridUL, {"fir", "yew"});
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    });
    const std::string list = "<UL type=square>\r\n\t<LI>fir\r\n\t<LI>yew\r\n</UL>\r\n";
    EXPECT_EQ(memo()->bytes(), "a" + list + "bcd");
    // The list goes in at the selection start, and the same 2-byte selection, bc, follows it
    // shifted by the list's length.
    EXPECT_EQ(memo()->selStart(), 1 + static_cast<long>(list.size()));
    EXPECT_EQ(memo()->selLength(), 2);
}

TEST_F(ListTableWizards, DefinitionListGoesInWithTheCaretBehindItsTerm) {
    setDocument("abcd", 1, 2);
    // No dialog is scripted: the definition list is written at once.
    click("sbDefinitionList");
    EXPECT_EQ(memo()->bytes(), "a<DL>\r\n\t<DT>\r\n\t<DD>\r\n</DL>bcd");
    // Caret 12 lies right behind <DT>: 1 for a, 4 for <DL>, 2 for CRLF, 1 for the tab and 4 for
    // <DT>.
    EXPECT_EQ(memo()->selStart(), 12);
    EXPECT_EQ(memo()->selLength(), 0);
}

TEST_F(ListTableWizards, TableFromEveryField) {
    setDocument("xy", 2, 0);
    // The color chooser is scripted to answer with this color when EditBkgColor is clicked.
    prompter.color(wf::rgbColor(0x11, 0x22, 0x33));
    run<TDlgTable>("sbTableWiz", [](TDlgTable& d) {
        EXPECT_EQ(d.windowTitle(), "Table");
        EXPECT_EQ(d.EditBkgColor->colorText(), "clWhite");
        retype(d.EditRow, "2");
        // Rows retyped to 2 and Columns stepped from 1 to 3 give a 2 by 3 grid.
        step(d.EditColumn, Qt::Key_Up, 2);
        EXPECT_EQ(d.StringGridTable->rowCount(), 2);
        EXPECT_EQ(d.StringGridTable->columnCount(), 3);
        EXPECT_EQ(d.StringGridTable->columnWidth(2), 200);
        fillByTab(d.StringGridTable, {"a0", "b0", "c0", "a1", "b1", "c1"});
        QTest::keyClicks(d.EditCaption, "Trees");
        // 998 stepped up twice reaches 1000, the field's maximum.
        retype(d.EditTWidth, "998");
        step(d.EditTWidth, Qt::Key_Up, 2);  // no thousands separator from 1000 on
        EXPECT_EQ(d.EditTWidth->text(), "1000");
        step(d.EditBorWidth, Qt::Key_Up, 1);
        retype(d.EditCPad, "4");
        retype(d.EditCSpace, "6");
        // Index 1 of CBAlign is center.
        d.CBAlign->setCurrentIndex(1);
        // The VAlign box is editable, so baseline, which is not among its items, can be typed.
        QTest::keyClicks(d.CBVAlign->lineEdit(), "baseline");
        // Checking Bkg Color puts the color into the table; the click on the swatch then draws the
        // scripted color.
        d.CBBkgColor->click();
        QTest::mouseClick(d.EditBkgColor, Qt::LeftButton);
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    });
    // Attributes come in a fixed order (cellpadding, cellspacing, width, border, align, valign,
    // bgcolor), and each grid row becomes a TR with one TD per column.
    EXPECT_EQ(memo()->bytes(),
              "xy<TABLE cellpadding=4 cellspacing=6 width=1000 border=1 align=center "
              "valign=baseline bgcolor=\"#112233\">\r\n"
              "     <CAPTION>Trees</CAPTION>\r\n"
              "<TR>\r\n\t<TD>a0</TD>\r\n\t<TD>b0</TD>\r\n\t<TD>c0</TD>\r\n</TR>\r\n"
              "<TR>\r\n\t<TD>a1</TD>\r\n\t<TD>b1</TD>\r\n\t<TD>c1</TD>\r\n</TR>\r\n"
              "</TABLE>\r\n");
    EXPECT_EQ(wf::lastChosenColor(), wf::rgbColor(0x11, 0x22, 0x33));
}

TEST_F(ListTableWizards, TableDefaultsAndPercentWithWidthZero) {
    setDocument("", 0, 0);
    run<TDlgTable>("sbTableWiz", [](TDlgTable& d) {
        // With % checked but the width still 0, and every other field at its start value, the
        // table gets no attributes and a single empty cell.
        d.CBWidthPer->click();
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    });
    EXPECT_EQ(memo()->bytes(), "<TABLE>\r\n<TR>\r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>\r\n");
}

// The Rows (and Columns) field of each dialog, found by name.
struct CountField {
    const char* button;
    const char* field;
    const char* grid;
    bool columns;  // the field sizes the grid's columns
};

// The table wizard appears twice, once for each of its count fields.
const CountField kCountFields[] = {{"sbOrderedList", "EditRow1", "StringGridOL", false},
                                   {"sbUnorderedList", "EditRow2", "StringGridUL", false},
                                   {"sbTableWiz", "EditRow", "StringGridTable", false},
                                   {"sbTableWiz", "EditColumn", "StringGridTable", true}};

int gridCount(const wf::TextGrid* grid, bool columns) {
    return columns ? grid->columnCount() : grid->rowCount();
}

// While editing: a number sizes the grid (below 1 gives 1, over the arrows' limit as typed),
// an empty field is no error, other text shows the error box; neither changes the grid.
TEST_F(ListTableWizards, TypingInRowsOrColumnsSizesTheGrid) {
    // For each field the dialog is opened, the field retyped step by step, and the dialog closed
    // by returning false, so nothing is written.
    for (const CountField& c : kCountFields) {
        SCOPED_TRACE(c.field);
        prompter.clear();
        prompter.dialog([this, c](QDialog& d) {
            show(d);
            auto* field = d.findChild<wf::NumberField*>(c.field);
            auto* grid = d.findChild<wf::TextGrid*>(c.grid);
            EXPECT_TRUE(field && grid);
            if (!field || !grid) return false;
            // Each step retypes the whole text, then gives the grid size and error expected after
            // it: an empty or bad text keeps the last size, 0 gives 1, and 150 gives 150 though
            // Rows stops its arrows at 100.
            const struct {
                const char* text;
                int count;
                const char* error;
            } steps[] = {{"3", 3, nullptr},
                         {"", 3, nullptr},
                         {"x", 3, "'x' is not a valid integer value"},
                         {"0", 1, nullptr},
                         {"150", 150, nullptr},
                         {"", 150, nullptr},
                         // Typed key by key: the minus sign alone is not a number yet.
                         {"-2", 1, "'-' is not a valid integer value"},
                         {"2", 2, nullptr}};
            for (const auto& s : steps) {
                // Cleared per step so only this step's keys count; typing -2 raises one error for
                // the lone minus and none once 2 follows, leaving a count of 1.
                prompter.clear();
                retype(field, s.text);
                EXPECT_EQ(field->text(), s.text);
                EXPECT_EQ(gridCount(grid, c.columns), s.count) << s.text;
                EXPECT_EQ(prompter.messages(), s.error ? QStringList{s.error} : QStringList{})
                    << s.text;
            }
            return false;
        });
        click(c.button);
    }
}

// At OK a count that is not a number shows the error box, the dialog stays open with the
// text, and nothing is written; put right, OK writes as usual.
TEST_F(ListTableWizards, BadCountAtOkKeepsTheDialogOpenAndWritesNothing) {
    for (const CountField& c : kCountFields) {
        // 1,000 is rejected as well: a thousands separator is not accepted in a count.
        for (const QString bad : {"", "two", "1,000"}) {
            SCOPED_TRACE(std::string(c.field) + " '" + bad.toStdString() + "'");
            setDocument("abcd", 1, 2);
            prompter.clear();
            prompter.dialog([this, c, bad](QDialog& d) {
                show(d);
                auto* field = d.findChild<wf::NumberField*>(c.field);
                auto* ok = d.findChild<QPushButton*>("OKBtn");
                EXPECT_TRUE(field && ok);
                if (!field || !ok) return false;
                retype(field, bad);
                // Cleared after typing, since typing two already raises an error at its first
                // letter; only the message from OK is checked.
                prompter.clear();
                QTest::mouseClick(ok, Qt::LeftButton);
                EXPECT_EQ(prompter.messages(),
                          QStringList{"'" + bad + "' is not a valid integer value"});
                EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Message).at(0).kind,
                          wf::MsgKind::Error);
                EXPECT_TRUE(d.isVisible());
                EXPECT_NE(d.result(), QDialog::Accepted);
                EXPECT_EQ(field->text(), bad);
                EXPECT_EQ(memo()->bytes(), "abcd");
                return false;
            });
            click(c.button);
            // After the dialog closes by returning false, document and selection are as they were.
            EXPECT_EQ(memo()->bytes(), "abcd");
            EXPECT_EQ(memo()->selStart(), 1);
            EXPECT_EQ(memo()->selLength(), 2);
        }
    }
}

TEST_F(ListTableWizards, CountPutRightAfterTheErrorWritesTheList) {
    setDocument("", 0, 0);
    run<TDlgUL>("sbUnorderedList", [](TDlgUL& d) {
        // An empty Rows fails at OK and keeps the dialog open; retyped as 0 it lets OK accept.
        retype(d.EditRow2, "");
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        EXPECT_NE(d.result(), QDialog::Accepted);
        retype(d.EditRow2, "0");
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    });
    EXPECT_EQ(prompter.messages(), QStringList{"'' is not a valid integer value"});
    // Only the empty text's error was raised, and count 0 writes a list with no items.
    EXPECT_EQ(memo()->bytes(), "<UL>\r\n</UL>\r\n");
}

TEST_F(ListTableWizards, CancelWritesNothing) {
    for (const char* button : {"sbOrderedList", "sbUnorderedList", "sbTableWiz"}) {
        SCOPED_TRACE(button);
        setDocument("abcd", 1, 2);
        prompter.dialog([](QDialog& d) {
            show(d);
            // Cells are filled before Cancel so that typed content is shown to be dropped as well.
            for (auto* grid : d.findChildren<wf::TextGrid*>()) fillByTab(grid, {"cell"});
            QTest::mouseClick(d.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Rejected);
            EXPECT_FALSE(d.isVisible());
            return false;
        });
        click(button);
        EXPECT_EQ(memo()->bytes(), "abcd");
        EXPECT_EQ(memo()->selStart(), 1);
        EXPECT_EQ(memo()->selLength(), 2);
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// The named controls that Tab reaches, in order, starting from OK.
QStringList tabOrder(QDialog& d) {
    QStringList names;
    QWidget* const ok = d.findChild<QPushButton*>("OKBtn");
    // Walks the focus chain from OK until it returns to OK or ends; only widgets that take Tab
    // focus and have their own name count, skipping Qt's qt_ names and repeats.
    QWidget* w = ok;
    do {
        const QString name = w->objectName();
        if ((w->focusPolicy() & Qt::TabFocus) && !name.isEmpty() && !name.startsWith("qt_") &&
            !names.contains(name))
            names << name;
        w = w->nextInFocusChain();
    } while (w && w != ok);
    return names;
}

// What the dialogs show before anything is touched: texts, items, pictures, start values,
// and the focus on OK.
TEST_F(ListTableWizards, DialogsOpenWithTheirTextsAndStartValues) {
    QStringList seen;
    // look records each dialog's object name and checks tab order, initial focus and default on OK
    // and the Cancel caption; returning false closes the dialog without writing.
    const auto look = [&seen](QDialog& d, const QStringList& order) {
        seen << d.objectName();
        EXPECT_EQ(tabOrder(d), order);
        show(d);
        EXPECT_EQ(d.focusWidget(), d.findChild<QPushButton*>("OKBtn"));
        EXPECT_TRUE(d.findChild<QPushButton*>("OKBtn")->isDefault());
        EXPECT_EQ(d.findChild<QPushButton*>("CancelBtn")->text(), "Cancel");
        return false;
    };
    prompter.dialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlgOL&>(d);
        EXPECT_EQ(dlg.RadioGroupType->title(), "Type");
        QStringList items;
        for (int i = 0; i < dlg.RadioGroupType->count(); ++i)
            items << dlg.RadioGroupType->button(i)->text();
        EXPECT_EQ(items,
                  QStringList({"1 - Numbers (default)", "A - Capital Letters", "a - Small Letters",
                               "I - Capital Roman Numerals", "i - Small Roman Numerals"}));
        const QStringList order{"OKBtn", "CancelBtn", "EditRow1", "StringGridOL"};
        return look(d, order);
    });
    click("sbOrderedList");
    prompter.dialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlgUL&>(d);
        const std::pair<QRadioButton*, const char*> bullets[] = {
            {dlg.RadioButtonDisc, "Disc (Default)"},
            {dlg.RadioButtonCircle, "Circle"},
            {dlg.RadioButtonSquare, "Square"}};
        for (auto [button, caption] : bullets) {
            EXPECT_EQ(button->text(), caption);
            // Each bullet button must carry a picture: its icon gives a non-null 12 by 12 pixmap.
            EXPECT_FALSE(button->icon().pixmap(QSize(12, 12)).isNull()) << caption;
        }
        const QStringList order{"OKBtn",           "CancelBtn",         "EditRow2",
                                "RadioButtonDisc", "RadioButtonCircle", "RadioButtonSquare",
                                "StringGridUL"};
        return look(d, order);
    });
    click("sbUnorderedList");
    prompter.dialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlgTable&>(d);
        QStringList labels;
        // Labels are matched by text only, in any order.
        for (const QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
        for (const char* label : {"Caption:", "Rows:", "Columns:", "Table Width:", "Border Width:",
                                  "Cell Padding:", "Cell Spacing:", "Align:", "VAlign:"})
            EXPECT_TRUE(labels.contains(label)) << label;
        EXPECT_EQ(dlg.CBBkgColor->text(), "Bkg Color");
        EXPECT_FALSE(dlg.CBBkgColor->isChecked());
        EXPECT_EQ(dlg.CBWidthPer->text(), "%");
        EXPECT_EQ(dlg.EditBkgColor->toolTip(), "Click to change background color");
        const std::pair<wf::NumberField*, const char*> numbers[] = {
            {dlg.EditRow, "1"},      {dlg.EditColumn, "1"}, {dlg.EditTWidth, "0"},
            {dlg.EditBorWidth, "0"}, {dlg.EditCPad, "0"},   {dlg.EditCSpace, "0"}};
        for (auto [field, start] : numbers) EXPECT_EQ(field->text(), start) << start;
        // Rows tops out at 100 and Table Width at 1000, the limit the stepping reached in
        // TableFromEveryField.
        EXPECT_EQ(dlg.EditRow->maximum(), 100);
        EXPECT_EQ(dlg.EditTWidth->maximum(), 1000);
        for (auto [box, items] :
             {std::pair{dlg.CBAlign, QStringList{"left", "center", "right"}},
              std::pair{dlg.CBVAlign, QStringList{"top", "middle", "bottom"}}}) {
            QStringList got;
            for (int i = 0; i < box->count(); ++i) got << box->itemText(i);
            EXPECT_EQ(got, items);
            EXPECT_TRUE(box->isEditable());
            // Both boxes are editable and start empty, matching the default table's lack of align
            // and valign.
            EXPECT_EQ(box->currentText(), "");
        }
        const QStringList order{"OKBtn",        "CancelBtn",    "EditCaption",    "CBBkgColor",
                                "EditBkgColor", "EditRow",      "EditColumn",     "EditTWidth",
                                "CBWidthPer",   "EditBorWidth", "EditCPad",       "EditCSpace",
                                "CBAlign",      "CBVAlign",     "StringGridTable"};
        return look(d, order);
    });
    click("sbTableWiz");
    // All three dialogs ran, in the order their buttons were clicked.
    EXPECT_EQ(seen, QStringList({"TDlgOL", "TDlgUL", "TDlgTable"}));
}

}  // namespace
}  // namespace wrenfold::testing_toolbar
