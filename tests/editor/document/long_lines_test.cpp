// Lines of many megabytes: cut into short style runs that Scintilla measures once, kept cut
// as they are edited; and the count of edits that may change the kinds of line break.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "editor/document/DocumentEditor.h"
#include "editor/document/LineSegments.h"

namespace wrenfold::test {
namespace {

using B = QsciScintillaBase;

long send(DocumentEditor& e, unsigned int msg, unsigned long w = 0, long l = 0) {
    return e.SendScintilla(msg, w, l);
}

// Lengths of the runs of equal style bytes.
std::vector<std::size_t> runLengths(const std::string& styles) {
    std::vector<std::size_t> runs;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (i == 0 || styles[i] != styles[i - 1])
            runs.push_back(1);
        else
            ++runs.back();
    }
    return runs;
}

TEST(LineSegments, StylesAlternateInShortRunsThatNeverEndInsideACharacter) {
    struct Case {
        const char* name;
        std::string text;
        char first;
        std::vector<std::size_t> runs;
    };
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const std::vector<Case> cases = {
        {"empty", "", 0, {}},
        {"shorter than a run", "abc", 1, {3}},
        {"exactly two runs", std::string(40, 'a'), 0, {20, 20}},
        {"a short last run", std::string(45, 'a'), 0, {20, 20, 5}},
        // A character across the run's end goes whole into that run.
        {"a character across the cut", std::string(19, 'a') + euro + "bc", 0, {22, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string styles = segmentStyles(c.text, c.first);
        ASSERT_EQ(styles.size(), c.text.size());
        EXPECT_EQ(runLengths(styles), c.runs);
        if (!styles.empty()) {
            EXPECT_EQ(styles[0], c.first);
        }
        for (char s : styles) EXPECT_TRUE(s == 0 || s == 1);
    }
}

TEST(LineSegments, TheEditedSpanFollowsTheEditsAfterIt) {
    struct Step {
        bool insert;
        long pos;
        long length;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        long from;
        long to;  // from == to: nothing left to cut
    };
    const std::vector<Case> cases = {
        {"one insertion", {{true, 10, 5}}, 10, 15},
        {"typing on", {{true, 10, 1}, {true, 11, 1}, {true, 12, 1}}, 10, 13},
        {"an insertion in front moves the end", {{true, 10, 5}, {true, 2, 3}}, 2, 18},
        {"an insertion far behind widens it", {{true, 10, 5}, {true, 100, 2}}, 10, 102},
        {"a deletion in front moves it back", {{true, 10, 5}, {false, 0, 4}}, 6, 11},
        {"a deletion of all of it", {{true, 10, 5}, {false, 8, 20}}, 8, 8},
        {"a deletion alone leaves nothing to cut", {{false, 3, 2}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditedSpan span;
        for (const Step& s : c.steps)
            s.insert ? span.inserted(s.pos, s.length) : span.deleted(s.pos, s.length);
        EXPECT_EQ(span.empty(), c.from == c.to);
        if (!span.empty()) {
            EXPECT_EQ(span.from(), c.from);
            EXPECT_EQ(span.to(), c.to);
        }
    }
}

std::string longLine(std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "<TD>caf\xC3\xA9 " + std::to_string(i) + "</TD>";
    return text;
}

// Every run of styles in [from, to) is short, in the two plain styles.
void expectCut(DocumentEditor& editor, long from, long to) {
    std::string styles;
    for (long at = from; at < to; ++at)
        styles +=
            static_cast<char>(send(editor, B::SCI_GETSTYLEAT, static_cast<unsigned long>(at)));
    for (char s : styles) ASSERT_TRUE(s == 0 || s == 1) << int(s);
    for (std::size_t run : runLengths(styles)) ASSERT_LE(run, 2 * kSegmentBytes);
}

TEST(LongLines, ALongLineIsCutIntoShortRunsAndStaysCutAsItIsEdited) {
    DocumentEditor editor;
    const std::string line = longLine(static_cast<std::size_t>(DocumentEditor::kLongLine) + 100);
    editor.setBytes(line);
    ASSERT_EQ(editor.lexer(), nullptr);
    const long length = editor.documentLength();
    expectCut(editor, 0, 4000);
    expectCut(editor, length - 4000, length);
    // Room in Scintilla's cache of run widths for every run of the line.
    EXPECT_GE(send(editor, B::SCI_GETPOSITIONCACHE), length / long(kSegmentBytes));

    // A large insertion through the editor's own operations, and one through Scintilla's.
    const long middle = length / 2;
    editor.setSelStart(middle);
    editor.setSelLength(10);
    editor.replaceSelection(std::string(5000, 'x'));
    expectCut(editor, middle - 100, middle + 5100);
    editor.setSelStart(100);
    editor.replaceSelectedText(QString(3000, QChar('y')));
    expectCut(editor, 50, 3200);
    // Undo puts the taken text back; it too is cut.
    editor.undo();
    editor.undo();
    EXPECT_EQ(editor.bytes(), line);
    expectCut(editor, middle - 100, middle + 100);

    // Short lines again: coloured, and Scintilla's own small cache.
    editor.setBytes("<B>x</B>");
    EXPECT_NE(editor.lexer(), nullptr);
    EXPECT_EQ(send(editor, B::SCI_GETPOSITIONCACHE), 1024);
}

TEST(LineBreakEdits, OnlyEditsThatMayChangeTheKindsOfBreakAreCounted) {
    struct Case {
        const char* name;
        std::string text;
        long from;
        long length;  // replaced
        std::string by;
        bool counted;
    };
    const std::vector<Case> cases = {
        {"a letter typed", "a\r\nb", 0, 0, "x", false},
        {"a letter deleted", "a\r\nb", 0, 1, "", false},
        {"a letter typed after a break", "a\r\nb", 3, 0, "x", false},
        {"a letter typed between CR and LF", "a\r\nb", 2, 0, "x", true},
        {"a line break typed", "a\r\nb", 0, 0, "\n", true},
        {"a deletion that joins CR and LF", "a\rx\nb", 2, 1, "", true},
        {"a deletion that takes a break", "ab\ncd", 1, 3, "", true},
        {"a replacement across a break", "ab\ncd", 1, 3, "zz", true},
    };
    DocumentEditor editor;
    for (const bool ownOperation : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (ownOperation ? " (replaceSelection)" : " (Scintilla)"));
            editor.setBytes(c.text);
            editor.setSelStart(c.from);
            editor.setSelLength(c.length);
            const unsigned long before = editor.lineBreakEdits();
            if (ownOperation)
                editor.replaceSelection(c.by);
            else
                editor.replaceSelectedText(QString::fromStdString(c.by));
            EXPECT_EQ(editor.lineBreakEdits() != before, c.counted);
        }
    }
    // A fresh text always counts.
    const unsigned long before = editor.lineBreakEdits();
    editor.setBytes("plain");
    EXPECT_NE(editor.lineBreakEdits(), before);
}

}  // namespace
}  // namespace wrenfold::test
