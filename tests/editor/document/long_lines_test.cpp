// Lines of many megabytes: cut into short style runs that Scintilla measures once, kept cut
// as they are edited; and the count of edits that may change the kinds of line break.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <climits>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "editor/document/DocumentEditor.h"
#include "editor/document/LineSegments.h"

// The length from which the editing component lays a line out in parts (its own test seam).
namespace Scintilla {
void SetPartialLayoutLength(int length);
}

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

// Where every position of a line lies on screen (x from the line's start), as Scintilla's
// layout of the line gives it.
std::vector<long> xs(DocumentEditor& editor, const std::vector<long>& positions) {
    std::vector<long> out;
    const long scroll = send(editor, B::SCI_GETXOFFSET);
    for (long at : positions)
        out.push_back(send(editor, B::SCI_POINTXFROMPOSITION, 0, at) + scroll);
    return out;
}

// A long line laid out again only where an edit changed it must put every character where
// a layout of the whole line does. Each edit is checked at positions around it, at both
// ends and spread over the line, against the layout made anew after touching a style (which
// throws every layout away).
TEST(LongLines, AnEditedLongLineIsLaidOutAsIfLaidOutWhole) {
    struct Case {
        const char* name;
        std::size_t length;  // coloured as HTML below the long-line limit, cut in runs above
    };
    const std::vector<Case> cases = {
        {"a coloured line", 60000},
        {"a line cut in runs", static_cast<std::size_t>(DocumentEditor::kLongLine) + 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentEditor editor;
        editor.resize(600, 300);
        editor.show();
        editor.setBytes(longLine(c.length));
        std::mt19937 random(7);
        const std::vector<std::string> texts = {"x", "<B>", "\xC3\xA9t\xC3\xA9", "  ", "</TD><TD>",
                                                "\xE2\x82\xAC", "a longer piece of text"};
        for (int step = 0; step < 24; ++step) {
            const long length = editor.documentLength();
            // Edits at the start, at the end and anywhere between; insertions and deletions.
            const long at = step % 6 == 0   ? 0
                            : step % 6 == 1 ? length
                                            : static_cast<long>(random() % length);
            editor.setSelStart(at);
            if (step % 3 == 2 && at < length - 40) {
                editor.setSelLength(static_cast<long>(random() % 30) + 1);
                editor.replaceSelection("");
            } else {
                editor.replaceSelection(texts[random() % texts.size()]);
            }
            const long now = editor.documentLength();
            std::vector<long> positions = {0, 1, now / 3, now / 2, now - 1, now};
            for (long d = -30; d <= 30; d += 3)
                positions.push_back(std::clamp(at + d, 0L, now));
            for (int k = 0; k < 10; ++k) positions.push_back(static_cast<long>(random() % now));
            // Scintilla positions are those of the held text: here the document's own bytes.
            for (long& p : positions)
                p = send(editor, B::SCI_POSITIONBEFORE, static_cast<unsigned long>(p + 1));
            const std::vector<long> edited = xs(editor, positions);
            send(editor, B::SCI_STYLESETBOLD, 0, send(editor, B::SCI_STYLEGETBOLD, 0));
            const std::vector<long> whole = xs(editor, positions);
            for (std::size_t i = 0; i < positions.size(); ++i)
                ASSERT_LE(std::abs(edited[i] - whole[i]), 1)
                    << "step " << step << ", edit at " << at << ", position " << positions[i];
        }
    }
}

// Lines from this length on are laid out in parts while the test runs.
class PartialLayoutFrom {
  public:
    explicit PartialLayoutFrom(int length) { Scintilla::SetPartialLayoutLength(length); }
    ~PartialLayoutFrom() { Scintilla::SetPartialLayoutLength(2 * 1024 * 1024); }
};

// A very long line shows at once, measured only at its start; idle time measures the rest,
// and edits made meanwhile (before, inside and after the measured part) are kept in step.
// Once idle time is done, every position is where a layout of the whole line puts it.
TEST(LongLines, AVeryLongLineIsMeasuredInIdleTimeAsIfLaidOutWhole) {
    PartialLayoutFrom partial(100000);
    DocumentEditor editor;
    editor.resize(600, 300);
    editor.show();
    editor.setBytes(longLine(400000));
    QApplication::processEvents();
    editor.setSelStart(300000);
    editor.replaceSelection("<B>typed</B>");
    editor.setSelStart(20);
    editor.replaceSelection("x");
    editor.setSelStart(200000);
    editor.setSelLength(50);
    editor.replaceSelection("");
    const long length = editor.documentLength();
    std::vector<long> positions = {0, 30, 1000, 20000, 150000, 199990, 300000, length - 1, length};
    for (long& p : positions)
        p = send(editor, B::SCI_POSITIONBEFORE, static_cast<unsigned long>(p + 1));

    // Idle time is done when the positions stay put.
    std::vector<long> measured = xs(editor, positions);
    for (int still = 0, round = 0; still < 50 && round < 20000; ++round) {
        QApplication::processEvents();
        const std::vector<long> now = xs(editor, positions);
        still = now == measured ? still + 1 : 0;
        measured = now;
    }
    Scintilla::SetPartialLayoutLength(INT_MAX);
    send(editor, B::SCI_STYLESETBOLD, 0, send(editor, B::SCI_STYLEGETBOLD, 0));
    const std::vector<long> whole = xs(editor, positions);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_LE(std::abs(measured[i] - whole[i]), 1) << "position " << positions[i];
}

TEST(LongLines, ALongLineWithTabsAfterAnEditIsLaidOutAsIfLaidOutWhole) {
    DocumentEditor editor;
    editor.resize(600, 300);
    editor.show();
    // Tabs go to the next tab stop, so the text after an edit does not simply move with it.
    std::string line;
    for (int i = 0; line.size() < 30000; ++i) line += "<TD>\t" + std::to_string(i) + "</TD>";
    editor.setBytes(line);
    const long length = editor.documentLength();
    const std::vector<long> positions = {length / 2, length / 2 + 5, length - 3, length};
    xs(editor, positions);
    editor.setSelStart(length / 4);
    editor.replaceSelection("x");
    const std::vector<long> edited = xs(editor, positions);
    send(editor, B::SCI_STYLESETBOLD, 0, send(editor, B::SCI_STYLEGETBOLD, 0));
    EXPECT_EQ(edited, xs(editor, positions));
}

TEST(LongLines, ALongLineIsCutIntoShortRunsAndStaysCutAsItIsEdited) {
    DocumentEditor editor;
    const std::string line = longLine(static_cast<std::size_t>(DocumentEditor::kLongLine) + 100);
    editor.setBytes(line);
    ASSERT_EQ(editor.lexer(), nullptr);
    const long length = editor.documentLength();
    expectCut(editor, 0, 4000);
    expectCut(editor, length - 4000, length);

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
