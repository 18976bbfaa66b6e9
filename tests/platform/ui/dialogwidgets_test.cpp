// The shared dialog widgets, each through its own controls: the colour swatch and the colour
// dialog it shares, the file-name and folder boxes, the font list, the number field, the text
// grid and the radio group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "platform/Convert.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/FontListBox.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SharedColor.h"
#include "platform/ui/TextGrid.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDir.h"

using namespace wf;

static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// Two swatches share one dialog: each click opens it on the colour chosen last anywhere
// (black at first); Cancel keeps both the swatch's colour and the remembered one.
TEST(ColorSwatch, ClickRunsTheSharedDialogOnTheLastChosenColour) {
    resetLastChosenColor();
    ScriptedPrompter script;
    script.color(0x0080FFu);     // orange
    script.color(std::nullopt);  // cancelled
    script.color(0xFFFFFFu);
    ColorSwatch first;
    ColorSwatch second;
    second.setColor(kSystemColorBase + 5);  // a swatch may start on a system colour
    EXPECT_EQ(first.colorText(), "clBlack");
    QSignalSpy changed(&first, &ColorSwatch::colorChanged);

    QTest::mouseClick(&first, Qt::LeftButton);
    QTest::mouseClick(&second, Qt::LeftButton);
    QTest::mouseClick(&second, Qt::LeftButton);

    const auto asked = script.eventsOf(PromptEvent::Type::Color);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, "0");
    EXPECT_EQ(asked[1].text, "80ff");
    EXPECT_EQ(asked[2].text, "80ff");
    EXPECT_EQ(first.color(), 0x0080FFu);
    EXPECT_EQ(first.colorText(), "$000080FF");
    EXPECT_EQ(second.color(), 0xFFFFFFu);
    EXPECT_EQ(lastChosenColor(), 0xFFFFFFu);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first.palette().color(QPalette::Window), QColor(255, 128, 0));
}

// The file box: the browse button asks with the caller's filters, starting in the initial
// folder, then in the picked file's folder with its name preset; Cancel keeps the name. A
// button-only picker holds the picked name although its field is hidden.
TEST(FileNameEdit, BrowseAsksWithTheFiltersAndHoldsThePick) {
    test::TempDir dir;
    const QString picked = q(dir.write("img/a.gif", "GIF89a"));
    ScriptedPrompter script;
    script.file(FileChoice{picked, 0});
    script.file(std::nullopt);
    FileNameEdit box;
    box.setButtonOnly(true);
    box.setInitialFolder(q(dir.path()));
    box.setFilters({{"Audio files", "*.mid;*.wav"}, {"All files (*.*)", "*.*"}});
    QSignalSpy picks(&box, &FileNameEdit::filePicked);

    QTest::mouseClick(box.browseButton(), Qt::LeftButton);
    const FileDialogRequest first = script.lastFileRequest();
    QTest::mouseClick(box.browseButton(), Qt::LeftButton);

    EXPECT_EQ(first.folder, q(dir.path()));
    ASSERT_EQ(first.filters.size(), 2u);
    EXPECT_EQ(first.filters[0].patterns, "*.mid;*.wav");
    EXPECT_EQ(script.lastFileRequest().folder, q(dir.path()) + "/img");
    EXPECT_EQ(script.lastFileRequest().fileName, "a.gif");
    EXPECT_EQ(box.fileName(), picked);
    EXPECT_TRUE(box.lineEdit()->isHidden());
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0).toString(), picked);
}

// The folder box: typed text is held, browsing starts there, a pick replaces it.
TEST(DirectoryEdit, TypedFolderIsWhereBrowsingStarts) {
    test::TempDir dir;
    const QString sub = q(dir.mkdir("site"));
    ScriptedPrompter script;
    script.folder(sub);
    DirectoryEdit box;
    box.show();
    QTest::keyClicks(box.lineEdit(), q(dir.path()));
    QSignalSpy picks(&box, &DirectoryEdit::folderPicked);

    QTest::mouseClick(box.browseButton(), Qt::LeftButton);

    const auto asked = script.eventsOf(PromptEvent::Type::Folder);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, q(dir.path()));
    EXPECT_EQ(box.directory(), sub);
    EXPECT_EQ(picks.count(), 1);
}

// Family names as a style sheet can use them: no foundry in brackets, each once, sorted.
TEST(FontListBox, FamilyNamesDropTheFoundryAndRepeats) {
    struct Case {
        QStringList families;
        QStringList names;
    };
    const Case cases[] = {
        {{"DejaVu Sans", "Arial"}, {"Arial", "DejaVu Sans"}},
        {{"C059 [urw]", "C059 [UKWN]", "Nimbus Sans [urw]"}, {"C059", "Nimbus Sans"}},
        {{"Fixed [Misc]", "Fixed"}, {"Fixed"}},
        {{"Odd [Name] Font"}, {"Odd [Name] Font"}},  // brackets inside a name stay
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontFamilyNames(c.families), c.names) << c.families.join(", ").toStdString();
}

// The installed fonts by family name, none chosen at first; a choice is announced with its
// name.
TEST(FontListBox, ListsTheInstalledFamiliesWithNoneChosen) {
    FontListBox box;
    QSignalSpy chosen(&box, &FontListBox::fontChanged);
    QStringList listed;
    for (int i = 0; i < box.count(); ++i) listed << box.itemText(i);
    QStringList once = listed;
    once.removeDuplicates();
    EXPECT_EQ(once, listed);
    for (const QString& f : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(f)) continue;
        EXPECT_TRUE(listed.contains(f.section(QStringLiteral(" ["), 0, 0))) << f.toStdString();
    }
    for (const QString& name : listed) EXPECT_FALSE(name.endsWith(']')) << name.toStdString();
    EXPECT_EQ(box.fontName(), "");
    if (box.count() == 0) GTEST_SKIP() << "no fonts installed";
    box.setFontName(listed.last());
    EXPECT_EQ(box.fontName(), listed.last());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), listed.last());
}

// The number field keeps whatever is typed; the arrow keys step from the number in the field
// (or the last one when it holds none) by the step size, within the range, never with a
// thousands separator.
TEST(NumberField, TypedTextStaysAndArrowKeysStepWithinTheRange) {
    struct Case {
        int min, max, step;
        const char* typed;  // typed over the start text; nullptr keeps the start text
        int ups;            // Up presses (negative: Down presses)
        const char* expected;
    };
    const Case cases[] = {
        {0, 995, 5, nullptr, 3, "15"},
        {0, 995, 5, "990", 2, "995"},
        {0, 7, 1, nullptr, -1, "0"},
        {0, 999, 1, "50%", 0, "50%"},
        {0, 999, 1, "", 0, ""},
        {0, 999, 1, "", 1, "1"},
        {1, 99, 1, "150", -1, "99"},
        {1, 99, 1, "150", 1, "150"},
        {0, 99999, 1000, "41000", 1, "42000"},
        {0, 100, 10, "x", 1, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(start)");
        NumberField field(c.min, c.max, c.step);
        field.show();
        field.setFocus();
        EXPECT_EQ(field.text(), QString::number(c.min));
        if (c.typed) {
            field.setText("");
            QTest::keyClicks(&field, c.typed);
        }
        for (int i = 0; i < std::abs(c.ups); ++i)
            QTest::keyClick(&field, c.ups > 0 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(field.text(), c.expected);
    }
}

// Typing edits a cell in place, Tab moves to the next cell, and a read takes the text of an
// edit still open; resizing keeps the texts and never goes below one row.
TEST(TextGrid, TabMovesToTheNextCellAndReadsTakeTheOpenEdit) {
    TextGrid grid(2, 2);
    grid.show();
    grid.activateWindow();
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    ASSERT_EQ(grid.currentColumn(), 0);

    QTest::keyClicks(&grid, "a");  // typing opens the cell's edit, which takes the focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 1);
    QTest::keyClicks(QApplication::focusWidget(), "b c");

    EXPECT_EQ(grid.cell(0, 0), "a");
    EXPECT_EQ(grid.cell(1, 0), "b c");
    EXPECT_EQ(grid.cell(1, 1), "");
    grid.setRowCountKeep(0);
    EXPECT_EQ(grid.rowCount(), 1);
    grid.setRowCountKeep(3);
    EXPECT_EQ(grid.cell(1, 0), "b c");
    EXPECT_EQ(grid.cell(0, 2), "");
}

// Items in columns row by row, the first chosen; a click chooses another; -1 clears.
TEST(RadioGroup, ClickChoosesAnItemByIndex) {
    RadioGroup group("Direction", {"Left", "Right", "Up"}, nullptr, 2);
    group.show();
    QSignalSpy changed(&group, &RadioGroup::itemIndexChanged);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(group.title(), "Direction");
    EXPECT_EQ(group.button(1)->text(), "Right");
    EXPECT_EQ(group.button(1)->y(), group.button(0)->y());
    EXPECT_GT(group.button(2)->y(), group.button(0)->y());

    QTest::mouseClick(group.button(2), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 2);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(2)->isChecked());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), -1);
}
