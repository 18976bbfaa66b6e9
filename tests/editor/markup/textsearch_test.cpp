// Searching and replacing over the bytes: the matching rules on plain strings, then Search
// once, Replace and Replace All on both the in-memory buffer and the real editor control.
#include "editor/markup/TextSearch.h"
#include "tests/support/EditorFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using wrenfold::Charset;
using wrenfold::DoReplace;
using wrenfold::DoReplaceAll;
using wrenfold::FindMatch;
using wrenfold::FoldCase;
using wrenfold::SearchOnce;
using wrenfold::SearchOptions;

namespace {

// Tests byte-level search and replace: FoldCase per charset, FindMatch's matching rule on plain
// strings through a parameter table, then SearchOnce, DoReplace and DoReplaceAll run through a
// typed suite on both a buffer host and an editor host. The typed suite keeps one host at a time
// and hands out its EditorOps, so each make call replaces the document under test. A reference
// helper replays Replace All as one replacement after another, and a table checks that both give
// the same count, text and selection. The last tests check change counts, focus, undo steps and
// bytes that are no UTF-8.
SearchOptions opts(bool down, bool matchCase = false, bool wholeWord = false) {
    SearchOptions o;
    o.down = down;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    return o;
}

// --- case folding ---------------------------------------------------------------------------

TEST(FoldCase, AnsiFoldsWindows1252Letters) {
    // Only the letters a to z change here; digits, blanks and angle brackets pass through as they
    // are.
    EXPECT_EQ(FoldCase("abz AZ 09 <b>", Charset::Ansi), "ABZ AZ 09 <B>");
    // a grave, o diaeresis, s caron, oe, z caron, y diaeresis
    EXPECT_EQ(FoldCase("\xE0\xF6\x9A\x9C\x9E\xFF", Charset::Ansi), "\xC0\xD6\x8A\x8C\x8E\x9F");
    // The division sign and the sharp s have no capital; bytes below 0x20 and NUL stay.
    EXPECT_EQ(FoldCase(std::string("\xF7\xDF\0\r\n", 5), Charset::Ansi),
              std::string("\xF7\xDF\0\r\n", 5));
}

// The expectations below require that a UTF-8 byte is folded only as part of a two-byte letter
// whose capital has the same length, so a fold never splits or resizes a character.
TEST(FoldCase, Utf8FoldsOnlyWhatKeepsCharactersWhole) {
    // e acute -> E acute, a grave -> A grave; the division sign stays.
    EXPECT_EQ(FoldCase("caf\xC3\xA9 \xC3\xA0 \xC3\xB7", Charset::Utf8),
              "CAF\xC3\x89 \xC3\x80 \xC3\xB7");
    // A continuation byte that Windows-1252 would fold (0x9A in U+011A) is left alone.
    EXPECT_EQ(FoldCase("\xC4\x9A\xC4\x8A", Charset::Utf8), "\xC4\x9A\xC4\x8A");
    EXPECT_EQ(FoldCase("\xE4\xB8\xAD", Charset::Utf8), "\xE4\xB8\xAD");
}

// All 256 byte values go through each charset: the length must stay and a second fold must change
// nothing, which fails if any folded byte folds again into another.
TEST(FoldCase, FoldingTwiceChangesNothing) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    for (Charset c : {Charset::Ansi, Charset::Utf8}) {
        const std::string once = FoldCase(all, c);
        EXPECT_EQ(once.size(), all.size());
        EXPECT_EQ(FoldCase(once, c), once);
    }
}

// --- the matching rule on plain text --------------------------------------------------------

struct MatchCase {
    const char* name;
    std::string text;
    std::string what;
    // Caret offset the search starts from; values outside the text are clamped, as the table's
    // cases show.
    long from;
    SearchOptions options;
    // Start offset of the expected match, or nullopt when the rule finds none.
    std::optional<long> expected;
};

class FindMatchTable : public testing::TestWithParam<MatchCase> {};

TEST_P(FindMatchTable, FindsWhereTheRuleSays) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(FindMatch(c.text, c.what, c.from, c.options), c.expected) << c.name;
}

// Down accepts a match starting at or after the caret; up accepts one starting strictly before it,
// even when it overlaps the caret (from 4, "ab" at 3 is found). A search text holding CR or LF
// never matches, so matches stay within a line. For whole words, blank, comma, period, colon,
// semicolon, tab, CR, LF and the text's ends separate; letters, angle brackets and NUL do not.
const std::vector<MatchCase> kMatchCases = {
    {"down from the caret itself", "ab ab", "ab", 0, opts(true), 0},
    {"down skips what began before", "ab ab", "ab", 1, opts(true), 3},
    {"down past the last match", "ab ab", "ab", 4, opts(true), std::nullopt},
    {"up finds what begins before the caret", "ab ab", "ab", 5, opts(false), 3},
    {"up may overlap the caret", "ab ab", "ab", 4, opts(false), 3},
    {"up from the match's own start", "ab ab", "ab", 3, opts(false), 0},
    {"up from the start", "ab ab", "ab", 0, opts(false), std::nullopt},
    {"a caret past the end is clamped", "ab", "ab", 99, opts(false), 0},
    {"a negative caret is clamped", "ab", "ab", -5, opts(true), 0},
    {"empty search text", "ab", "", 0, opts(true), std::nullopt},
    {"search text with CR LF", "a\r\nb", "a\r\nb", 0, opts(true), std::nullopt},
    {"search text with a lone LF", "a\nb", "a\nb", 0, opts(true), std::nullopt},
    {"matches lie within a line", "x\r\nab", "ab", 0, opts(true), 3},
    {"whole word between separators", "x ab,", "ab", 0, opts(true, false, true), 2},
    {"whole word: letter in front", "xab", "ab", 0, opts(true, false, true), std::nullopt},
    {"whole word: brackets are no separators", "<ab>", "ab", 0, opts(true, false, true),
     std::nullopt},
    {"whole word at line start and end", "q\r\nab\r\n", "ab", 0, opts(true, false, true), 3},
    {"whole word after a tab", "\tab.ab:ab;ab\n", "ab", 0, opts(true, false, true), 1},
    {"whole word between . and :", "\tab.ab:ab;ab\n", "ab", 2, opts(true, false, true), 4},
    {"whole word between ; and LF", "\tab.ab:ab;ab\n", "ab", 8, opts(true, false, true), 10},
    {"whole word skips a part to a later whole", "abc ab", "ab", 0, opts(true, false, true), 4},
    {"whole word up skips a part", "ab abc", "ab", 6, opts(false, false, true), 0},
    {"whole word: a NUL is no separator", std::string("\0ab", 3), "ab", 0,
     opts(true, false, true), std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Rules, FindMatchTable, testing::ValuesIn(kMatchCases));

// --- the commands on both editors -----------------------------------------------------------

template <typename Host>
class SearchCommands : public testing::Test {
protected:
    // Owns the current document; make replaces it, so an EditorOps reference from an earlier make
    // is dangling after the next one.
    std::unique_ptr<Host> host;
    wrenfold::EditorOps& make(const std::string& text, long s = 0, long l = 0) {
        host = std::make_unique<Host>(text, s, l);
        return host->ops();
    }
};
using Hosts = testing::Types<findtest::BufferHost, findtest::EditorHost>;
// Every typed test below runs once with BufferHost and once with EditorHost, and both must agree.
TYPED_TEST_SUITE(SearchCommands, Hosts);

// The selection as start and signed length: {2, -2} covers bytes 0 to 2 with the caret at 2, while
// {3, 2} covers bytes 3 to 5 with the caret at 3.
struct Sel {
    long s, l;
    bool operator==(const Sel&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Sel& sel) {
    return os << "S=" << sel.s << " L=" << sel.l;
}
// The printer above lets a failed comparison of these show both offsets.
Sel selOf(const wrenfold::EditorOps& ops) { return {ops.selStart(), ops.selLength()}; }

// Trace on "ab ab": the match at 0 becomes {2, -2}, the next search from caret 2 finds the one at
// 3 as {5, -2}, and a third search from 5 finds nothing.
TYPED_TEST(SearchCommands, DownSelectsEachMatchWithTheCaretAtItsEndThenStops) {
    auto& ops = this->make("ab ab");
    ASSERT_TRUE(SearchOnce(ops, "ab", opts(true)));
    EXPECT_EQ(selOf(ops), (Sel{2, -2}));
    ASSERT_TRUE(SearchOnce(ops, "ab", opts(true)));
    EXPECT_EQ(selOf(ops), (Sel{5, -2}));
    EXPECT_FALSE(SearchOnce(ops, "ab", opts(true)));
    EXPECT_EQ(selOf(ops), (Sel{5, -2})) << "a failed search keeps the selection";
    EXPECT_EQ(ops.documentText(), "ab ab");
}

// From caret 5 the match at 3 is selected as {3, 2}; from 3 the one at 0 follows; from 0 nothing
// lies before, and the search does not continue from the end.
TYPED_TEST(SearchCommands, UpSelectsWithTheCaretAtTheStartAndNeverWraps) {
    auto& ops = this->make("ab ab", 5);
    ASSERT_TRUE(SearchOnce(ops, "ab", opts(false)));
    EXPECT_EQ(selOf(ops), (Sel{3, 2}));
    ASSERT_TRUE(SearchOnce(ops, "ab", opts(false)));
    EXPECT_EQ(selOf(ops), (Sel{0, 2}));
    EXPECT_FALSE(SearchOnce(ops, "ab", opts(false)));
    EXPECT_EQ(selOf(ops), (Sel{0, 2}));
}

TYPED_TEST(SearchCommands, MatchCaseDecides) {
    auto& ops = this->make("xx ab");
    // With match case "AB" does not match "ab", and the failed search leaves the empty selection
    // at 0.
    EXPECT_FALSE(SearchOnce(ops, "AB", opts(true, true)));
    EXPECT_EQ(selOf(ops), (Sel{0, 0}));
    EXPECT_TRUE(SearchOnce(ops, "AB", opts(true, false)));
    EXPECT_EQ(selOf(ops), (Sel{5, -2}));
}

TYPED_TEST(SearchCommands, WholeWordsUseTheEditorsSeparators) {
    // Each text has a letter, underscore or bracket touching "ab", so the whole-word search must
    // fail on all four.
    for (const char* text : {"xab", "<ab>", "abx", "_ab"}) {
        auto& ops = this->make(text);
        EXPECT_FALSE(SearchOnce(ops, "ab", opts(true, false, true))) << text;
    }
    auto& ops = this->make("x ab,");
    EXPECT_TRUE(SearchOnce(ops, "ab", opts(true, false, true)));
    EXPECT_EQ(selOf(ops), (Sel{4, -2}));
}

TYPED_TEST(SearchCommands, ReplaceIgnoresCaseEvenWithMatchCase) {
    // The option belongs to the find that made the selection, not to Replace.
    auto& ops = this->make("a Foo b", 5, -3);  // "Foo" selected backwards
    EXPECT_TRUE(DoReplace(ops, "foo", "bar"));
    EXPECT_EQ(ops.documentText(), "a bar b");
    // After the replacement the caret sits behind "bar" at 5 with nothing selected.
    EXPECT_EQ(selOf(ops), (Sel{5, 0}));
}

TYPED_TEST(SearchCommands, ReplaceLeavesASelectionThatIsNoMatch) {
    struct Case { long s, l; const char* what; };
    for (const Case& c : {Case{2, 2, "foo"}, Case{2, 4, "foo"}, Case{2, 0, "foo"},
                          Case{2, 0, ""}, Case{2, 3, ""}}) {
        auto& ops = this->make("a Foo b", c.s, c.l);
        EXPECT_FALSE(DoReplace(ops, c.what, "X")) << c.s << "," << c.l << " " << c.what;
        EXPECT_EQ(ops.documentText(), "a Foo b");
        EXPECT_EQ(selOf(ops), (Sel{c.s, c.l}));
    }
}

TYPED_TEST(SearchCommands, ReplaceAllOfAByAaEnds) {
    auto& ops = this->make("a a");
    // The replacement contains the search text, yet the search goes on behind each inserted "aa",
    // so two replacements end with the caret at 5.
    EXPECT_EQ(DoReplaceAll(ops, "a", "aa", opts(true)), 2);
    EXPECT_EQ(ops.documentText(), "aa aa");
    EXPECT_EQ(selOf(ops), (Sel{5, 0}));
}

TYPED_TEST(SearchCommands, ReplaceAllFromTheMiddleLeavesWhatIsBeforeTheCaret) {
    // Caret 4 lies inside the "ab" at 3, which began before it and stays; matching ignores case;
    // the caret ends after the last "xyz" at 7 + 3 + 1 + 3 = 14.
    auto& ops = this->make("ab ab\r\nab ab", 4);
    EXPECT_EQ(DoReplaceAll(ops, "AB", "xyz", opts(true)), 2);
    EXPECT_EQ(ops.documentText(), "ab ab\r\nxyz xyz");
    EXPECT_EQ(selOf(ops), (Sel{14, 0}));
}

TYPED_TEST(SearchCommands, ReplaceAllBeginsWithASelectedMatchAndIgnoresTheDirection) {
    // Find Next (down) selected the second "ab"; Replace All replaces it, then goes on.
    auto& ops = this->make("ab ab ab", 5, -2);
    EXPECT_EQ(DoReplaceAll(ops, "ab", "Q", opts(false)), 2);
    EXPECT_EQ(ops.documentText(), "ab Q Q");
}

TYPED_TEST(SearchCommands, ReplaceAllWithNothingToDoKeepsTheSelection) {
    auto& ops = this->make("ab ab", 1, 2);
    EXPECT_EQ(DoReplaceAll(ops, "zz", "Q", opts(true)), 0);
    // An empty search text replaces nothing either, and the selection from the first call stays.
    EXPECT_EQ(DoReplaceAll(ops, "", "Q", opts(true)), 0);
    EXPECT_EQ(ops.documentText(), "ab ab");
    EXPECT_EQ(selOf(ops), (Sel{1, 2}));
}

// Replace All must do what replacing one match after the other would, searching each time
// in the document as it then stands. Its own loop works in one copy; the reference below
// reads the document again for every match.
long replaceOneByOne(wrenfold::EditorOps& ops, const std::string& what, const std::string& with,
                     SearchOptions o) {
    // Replaces the current selection when it already matches, as Replace All begins; DoReplace
    // takes only the charset from the options.
    long n = DoReplace(ops, what, with, o.charset) ? 1 : 0;
    // Later matches are searched downward whatever direction the caller set.
    o.down = true;
    while (SearchOnce(ops, what, o)) {
        ops.replaceSelection(with);
        ++n;
    }
    return n;
}

struct AllCase {
    std::string text;
    long s, l;
    std::string what, with;
    SearchOptions options;
    std::string expected;
};

TYPED_TEST(SearchCommands, ReplaceAllEqualsReplacingOneAtATime) {
    // For ",," replaced by "x", the second comma follows the inserted "x", a word character, so it
    // stays; replaced by "", it then stands at the start and goes too. For "x.a" the period
    // touches "x" and is never a whole word.
    const std::vector<AllCase> cases = {
        {"a a", 0, 0, "a", "aa", opts(true), "aa aa"},
        {"aaaa", 0, 0, "aa", "a", opts(true), "aa"},
        {"Ab aB ab", 0, 0, "ab", "-", opts(true, true), "Ab aB -"},
        {"Ab aB ab", 0, 0, "ab", "-", opts(true, false), "- - -"},
        {"ab abc ab", 0, 0, "ab", "", opts(true, false, true), " abc "},
        // Behind a replacement the word test sees the inserted text, not the replaced one.
        {",,", 0, 0, ",", "x", opts(true, false, true), "x,"},
        {",,", 0, 0, ",", "", opts(true, false, true), ""},
        {"a,a", 0, 0, "a", "", opts(true, false, true), ","},
        {"x.a", 0, 0, ".", "", opts(true, false, true), "x.a"},
        {"line a\r\nline a", 0, 0, "line a", "L", opts(true), "L\r\nL"},
        {"a\r\nb", 0, 0, "a\r\nb", "x", opts(true), "a\r\nb"},
        {"ab ab ab", 4, 0, "ab", "abab", opts(true), "ab ab abab"},
        {"caf\xC3\xA9 CAF\xC3\x89", 0, 0, "caf\xC3\xA9", "x",
         SearchOptions{true, false, false, Charset::Utf8}, "x x"},
    };
    for (const AllCase& c : cases) {
        auto& direct = this->make(c.text, c.s, c.l);
        const long n = DoReplaceAll(direct, c.what, c.with, c.options);
        const std::string got = direct.documentText();
        // Text and selection are read now, because the next make destroys the host behind direct.
        const Sel sel = selOf(direct);
        auto& stepwise = this->make(c.text, c.s, c.l);
        EXPECT_EQ(n, replaceOneByOne(stepwise, c.what, c.with, c.options)) << c.text;
        EXPECT_EQ(got, c.expected) << c.text << " / " << c.what;
        EXPECT_EQ(got, stepwise.documentText()) << c.text << " / " << c.what;
        if (n > 0) {
            EXPECT_EQ(sel, selOf(stepwise)) << c.text << " / " << c.what;
        }
    }
}

TEST(SearchOnBuffer, EachReplacementIsItsOwnEditAndTheEditorGetsTheFocus) {
    wrenfold::TextBuffer buffer("x ab ab ab", 1);
    EXPECT_EQ(DoReplaceAll(buffer, "ab", "c", opts(true)), 3);
    // Three replacements count as three separate changes of the buffer.
    EXPECT_EQ(buffer.changeCount(), 3);
    EXPECT_GE(buffer.focusCount(), 1);

    wrenfold::TextBuffer found("ab");
    ASSERT_TRUE(SearchOnce(found, "ab", opts(true)));
    EXPECT_EQ(found.focusCount(), 1);
    wrenfold::TextBuffer missed("ab");
    ASSERT_FALSE(SearchOnce(missed, "zz", opts(true)));
    // A failed search gives the editor no focus; a successful one gives it exactly once.
    EXPECT_EQ(missed.focusCount(), 0);
}

TEST(SearchOnEditor, UndoTakesBackOneReplacementAtATime) {
    wrenfold::DocumentEditor editor;
    editor.setBytes("ab ab ab");
    editor.setModified(false);
    editor.setSelStart(0);
    ASSERT_EQ(DoReplaceAll(editor, "ab", "xyz", opts(true)), 3);
    EXPECT_EQ(editor.bytes(), "xyz xyz xyz");
    EXPECT_TRUE(editor.isModified());
    // Each undo takes back only the latest replacement, and redo puts that one back.
    editor.undo();
    EXPECT_EQ(editor.bytes(), "xyz xyz ab");
    editor.undo();
    EXPECT_EQ(editor.bytes(), "xyz ab ab");
    editor.redo();
    EXPECT_EQ(editor.bytes(), "xyz xyz ab");
}

TEST(SearchOnEditor, BytesThatAreNoUtf8AreMatchedAndKept) {
    // A Windows-1252 document: e acute is one byte; the replacement holds a NUL.
    wrenfold::DocumentEditor editor;
    editor.setBytes("caf\xE9 CAF\xC9 \x80");
    ASSERT_FALSE(editor.isUtf8());
    editor.setSelStart(0);
    // Both spellings of the word are replaced; the NUL inside the replacement survives, hence the
    // explicit length of 9, and the byte 0x80 stays where it was.
    EXPECT_EQ(DoReplaceAll(editor, "caf\xE9", std::string("a\0b", 3), opts(true)), 2);
    EXPECT_EQ(editor.bytes(), std::string("a\0b a\0b \x80", 9));
}

}  // namespace
