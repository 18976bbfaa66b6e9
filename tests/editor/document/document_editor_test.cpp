// The editor as the user meets it: how it shows bytes, what keys insert, its settings,
// the modified flag, undo, and the change event.
#include "Subjects.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <functional>
#include <Qsci/qscilexer.h>

namespace wrenfold::test {
namespace {

using namespace std::string_literals;

// Forwards a raw Scintilla message with both parameters defaulting to zero, so a query such as
// SCI_GETCARETWIDTH needs only the message, and settings with no QScintilla method of their own
// can still be read.
long send(DocumentEditor& e, unsigned int msg, unsigned long w = 0, long l = 0) {
    return e.SendScintilla(msg, w, l);
}

// Sends a key press and then its release through the Qt event system, so the editor's own key
// handling runs as it would for a real keyboard; text is the character the key produces and stays
// empty for keys such as Insert, Backspace or Delete.
void press(DocumentEditor& e, int key, const QString& text = QString(),
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&e, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&e, &up);
}

// --- encodings ---------------------------------------------------------------------------

struct EncodingCase {
    const char* name;
    std::string bytes;
    // Whether the editor is expected to take these bytes as UTF-8 rather than as Windows-1252.
    bool utf8;
};

// Whatever encoding is chosen for display, bytes() must return exactly the bytes given; for
// example "caf\xc3" stops in the middle of a two-byte sequence and so falls back to 1252, while an
// empty document counts as UTF-8.
TEST(DocumentDisplay, ValidUtf8IsShownAsUtf8AndAnythingElseAs1252) {
    const std::vector<EncodingCase> cases = {
        {"ascii", "<P>hello</P>\r\n", true},
        {"utf-8 letters", "caf\xc3\xa9 \xe2\x82\xac", true},
        {"NUL is valid", "a\0b"s, true},
        {"empty", "", true},
        {"1252 e-acute", "caf\xe9", false},
        {"1252 quotes", "\x93quoted\x94", false},
        {"truncated utf-8", "caf\xc3", false},
    };
    // One editor serves every case, so each setBytes must decide the encoding afresh instead of
    // keeping the previous document's choice.
    EditorSubject subject;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        subject.editor().setBytes(c.bytes);
        EXPECT_EQ(subject.editor().isUtf8(), c.utf8);
        EXPECT_EQ(subject.editor().bytes(), c.bytes);
    }
}

struct EncodeCase {
    const char* name;
    QString text;
    std::string utf8;
    std::string cp1252;
};

TEST(DocumentDisplay, EncodeAndDecodeFollowTheDocumentsEncoding) {
    const std::vector<EncodeCase> cases = {
        {"ascii", "<B>", "<B>", "<B>"},
        {"latin letters", QString::fromUtf8("caf\xc3\xa9"), "caf\xc3\xa9", "caf\xe9"},
        {"euro and quotes", QString::fromUtf8("\xe2\x82\xac\xe2\x80\x9cq\xe2\x80\x9d"),
         "\xe2\x82\xac\xe2\x80\x9cq\xe2\x80\x9d", "\x80\x93q\x94"},
        {"no 1252 form", QString::fromUtf8("\xe4\xb8\xad"), "\xe4\xb8\xad", "&#20013;"},
        {"outside the basic plane", QString::fromUtf8("a\xf0\x9f\x98\x80" "b"),
         "a\xf0\x9f\x98\x80" "b", "a&#128512;b"},
    };
    DocumentEditor utf8;
    DocumentEditor ansi;
    // A lone 0xff byte can never be valid UTF-8, which turns this editor into a 1252 document,
    // while the untouched editor stays UTF-8.
    ansi.setBytes("\xff");
    ASSERT_TRUE(utf8.isUtf8());
    ASSERT_FALSE(ansi.isUtf8());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8.encode(c.text), c.utf8);
        EXPECT_EQ(ansi.encode(c.text), c.cp1252);
        EXPECT_EQ(utf8.decode(c.utf8), c.text);
        // A character with no 1252 byte is encoded as a decimal numeric reference, one per
        // character, even for the emoji that QString holds as two UTF-16 units (128512, not a
        // pair); decoding such a reference is not expected to give the character back, so that
        // round trip is skipped.
        if (c.cp1252.find("&#") == std::string::npos) {
            EXPECT_EQ(ansi.decode(c.cp1252), c.text);
        }
    }
}

TEST(DocumentDisplay, CopyAndPasteConvertA1252DocumentsText) {
    EditorSubject subject;
    subject.editor().setBytes("x\x93y\x94");
    // Selects all four bytes, so the copy includes both 1252 quote bytes, 0x93 and 0x94, which
    // must reach the clipboard as Unicode curly quotes.
    subject.editor().setSelStart(0);
    subject.editor().setSelLength(4);
    subject.editor().copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, QString::fromUtf8("x\xe2\x80\x9cy\xe2\x80\x9d"));
    // Puts the caret after the last byte, so the paste appends; the euro sign must arrive as the
    // single 1252 byte 0x80.
    subject.editor().setSelStart(4);
    QApplication::clipboard()->setText(QString::fromUtf8(" \xe2\x82\xac"));
    subject.editor().paste();
    EXPECT_EQ(subject.editor().bytes(), "x\x93y\x94 \x80");
}

// --- keys --------------------------------------------------------------------------------

TEST(DocumentKeys, EnterInsertsCrLfAndLeavesOtherLineBreaksAlone) {
    EditorSubject subject;
    // The caret sits between "a" and "\n" with nothing selected, so Enter inserts "\r\n" there and
    // the existing bare "\n" is kept; the caret ends after the two new bytes, at 3.
    subject.reset("a\nb", 1, 0);
    press(subject.editor(), Qt::Key_Return, "\r");
    EXPECT_EQ(subject.editor().bytes(), "a\r\n\nb");
    EXPECT_EQ(subject.editor().selStart(), 3);
}

TEST(DocumentKeys, TypingInA1252DocumentStoresThe1252Byte) {
    EditorSubject subject;
    subject.reset("\xe9", 1, 0);
    ASSERT_FALSE(subject.editor().isUtf8());
    // Key_unknown with only text shows that the inserted character comes from the event's text,
    // not its key code; the "a" typed next lands after 0x80, so the caret moved by a single byte.
    press(subject.editor(), Qt::Key_unknown, QString(QChar(0x20AC)));  // the euro sign
    press(subject.editor(), Qt::Key_A, "a");
    EXPECT_EQ(subject.editor().bytes(), "\xe9\x80" "a");
}

TEST(DocumentKeys, CharactersA1252DocumentCannotHoldGoInAsReferences) {
    EditorSubject subject;
    subject.reset("\xe9", 1, 0);
    // The spy's first argument is the number of references one edit produced.
    QSignalSpy told(&subject.editor(), &DocumentEditor::charactersReferenced);
    press(subject.editor(), Qt::Key_unknown, QString(QChar(0x4E2D)));
    QApplication::clipboard()->setText(QString::fromUtf8("\xf0\x9f\x98\x80 \xe2\x82\xac"));
    subject.editor().paste();
    // The typed character becomes one reference, and the paste adds one reference for the emoji
    // while the euro sign fits as 0x80, so there are two signals, each reporting 1.
    EXPECT_EQ(subject.editor().bytes(), "\xe9&#20013;&#128512; \x80");
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told.at(0).at(0).toInt(), 1);
    EXPECT_EQ(told.at(1).at(0).toInt(), 1);
}

TEST(DocumentKeys, TypingInAUtf8DocumentStoresUtf8) {
    EditorSubject subject;
    subject.reset("", 0, 0);
    press(subject.editor(), Qt::Key_unknown, QString(QChar(0x20AC)));
    EXPECT_EQ(subject.editor().bytes(), "\xe2\x82\xac");
}

TEST(DocumentKeys, InsertKeySwitchesOverwriteWithABlockCaret) {
    EditorSubject subject;
    subject.reset("ab\r\n", 0, 0);
    EXPECT_FALSE(subject.editor().overwriteMode());
    // The caret style is read with a raw message because that is where the block caret for
    // overwrite mode shows.
    EXPECT_EQ(send(subject.editor(), QsciScintillaBase::SCI_GETCARETSTYLE),
              QsciScintillaBase::CARETSTYLE_LINE);
    press(subject.editor(), Qt::Key_Insert);
    EXPECT_TRUE(subject.editor().overwriteMode());
    EXPECT_EQ(send(subject.editor(), QsciScintillaBase::SCI_GETCARETSTYLE),
              QsciScintillaBase::CARETSTYLE_BLOCK);
    // In overwrite mode, "x" replaces the "a" under the caret instead of pushing it right.
    press(subject.editor(), Qt::Key_X, "x");
    EXPECT_EQ(subject.editor().bytes(), "xb\r\n");
    press(subject.editor(), Qt::Key_Insert);
    EXPECT_FALSE(subject.editor().overwriteMode());
    // Back in insert mode, "y" goes in at position 1 and the "b" is kept.
    press(subject.editor(), Qt::Key_Y, "y");
    EXPECT_EQ(subject.editor().bytes(), "xyb\r\n");
}

TEST(DocumentKeys, OverwriteInA1252DocumentStopsAtTheLineEnd) {
    EditorSubject subject;
    subject.reset("\xe9\r\n", 0, 0);
    press(subject.editor(), Qt::Key_Insert);
    const QString euro(QChar(0x20AC));
    // The first euro sign overwrites the é byte; the second reaches the "\r" and is inserted
    // before it, so the line break is never overwritten.
    press(subject.editor(), Qt::Key_unknown, euro);
    press(subject.editor(), Qt::Key_unknown, euro);
    EXPECT_EQ(subject.editor().bytes(), "\x80\x80\r\n");
}

// --- settings ----------------------------------------------------------------------------

TEST(DocumentSettings, EditorStartsAsTheProgramWantsIt) {
    DocumentEditor editor;
    EXPECT_EQ(editor.highlighter(), Highlighter::Html);
    EXPECT_NE(editor.lexer(), nullptr);
    EXPECT_EQ(send(editor, QsciScintillaBase::SCI_GETCARETWIDTH), 2);
    EXPECT_EQ(send(editor, QsciScintillaBase::SCI_GETEOLMODE), QsciScintillaBase::SC_EOL_CRLF);
    EXPECT_EQ(send(editor, QsciScintillaBase::SCI_GETHSCROLLBAR), 0);
    EXPECT_FALSE(editor.overwriteMode());
    // Every margin the editor reports must have zero width, so no line numbers, symbols or folding
    // column show.
    for (int m = 0; m < send(editor, QsciScintillaBase::SCI_GETMARGINS); ++m)
        EXPECT_EQ(editor.marginWidth(m), 0) << m;
    EXPECT_EQ(send(editor, QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_DEFAULT),
              10);
    // The expected font is MS Sans Serif when the system has it, and otherwise the system's
    // general font.
    const QString family = QFontDatabase::families().contains("MS Sans Serif")
                               ? QString("MS Sans Serif")
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(editor.lexer()->font(0).family(), family);
    EXPECT_EQ(editor.lexer()->font(0).pointSize(), 10);
}

TEST(DocumentSettings, SelectionIsDrawnInTheSystemColours) {
    EditorSubject subject;
    // Selects all 20 characters, so the selection's background covers the start of the first line.
    subject.reset("MMMMMMMMMMMMMMMMMMMM", 0, 20);
    const QImage shot = subject.editor().grab().toImage();
    const QColor highlight = subject.editor().palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = subject.editor().palette().color(QPalette::Base);
    // Somewhere on the first line the selection's background must show, and the rest of
    // the window keeps the editor's background.
    bool seen = false;
    // Searches the top-left 60 by 8 pixels for the highlight colour, a region that lies within the
    // selected first line.
    for (int x = 0; x < 60 && !seen; ++x)
        for (int y = 0; y < 8 && !seen; ++y) seen = shot.pixelColor(x, y) == highlight;
    EXPECT_TRUE(seen);
    // A point in the middle, 30 pixels above the bottom, lies below the single line of text, so it
    // must show the plain base colour.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 30), base);
}

struct WordCase {
    const char* text;
    // The byte position the word lookup starts from; start and end are the expected word bounds.
    long at;
    long start, end;
};

TEST(DocumentSettings, OnlyTheListedCharactersSeparateWords) {
    const std::vector<WordCase> cases = {
        {"<div>x.y", 2, 0, 6},   // angle brackets belong to the word
        {"a,bc;d", 3, 2, 4},
        {"one two", 1, 0, 3},
        {"x:y", 0, 0, 1},
        {"tab\there", 5, 4, 8},
        {"a-b_c'd", 0, 0, 7},
    };
    DocumentEditor editor;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor.setBytes(c.text);
        // The final argument 1 asks Scintilla to treat only word characters as a word, so
        // separators determine the bounds.
        EXPECT_EQ(send(editor, QsciScintillaBase::SCI_WORDSTARTPOSITION, c.at, 1), c.start);
        EXPECT_EQ(send(editor, QsciScintillaBase::SCI_WORDENDPOSITION, c.at, 1), c.end);
    }
}

TEST(DocumentSettings, VerticalScrollBarOnlyWhenNeeded) {
    EditorSubject subject;
    subject.reset("one line", 0, 0);
    // Processing events lets the editor lay out and update its scroll bars before their visibility
    // is checked.
    QApplication::processEvents();
    EXPECT_FALSE(subject.editor().verticalScrollBar()->isVisible());
    std::string lines;
    // With 200 lines the text is taller than the window, while the short lines still leave no need
    // for a horizontal bar.
    for (int i = 0; i < 200; ++i) lines += "line\r\n";
    subject.reset(lines, 0, 0);
    QApplication::processEvents();
    EXPECT_TRUE(subject.editor().verticalScrollBar()->isVisible());
    EXPECT_FALSE(subject.editor().horizontalScrollBar()->isVisible());
}

// --- modified flag, undo and the change event ---------------------------------------------

TEST(DocumentState, ModifiedFlagFollowsEditsAndResets) {
    DocumentEditor editor;
    EXPECT_FALSE(editor.isModified());
    editor.replaceSelection("a");
    EXPECT_TRUE(editor.isModified());
    editor.setModified(false);
    EXPECT_FALSE(editor.isModified());
    editor.setModified(true);  // a new document that no edit made yet
    EXPECT_TRUE(editor.isModified());
    // clearDocument both empties the text and clears the modified flag, even though the flag was
    // set by hand.
    editor.clearDocument();
    EXPECT_FALSE(editor.isModified());
    EXPECT_EQ(editor.bytes(), "");
}

TEST(DocumentState, EachReplaceSelectionIsItsOwnUndoStep) {
    EditorSubject subject;
    subject.reset("ab", 1, 0);
    // Marks the save point, so undoing both edits returns the editor to unmodified.
    subject.editor().setModified(false);
    subject.ops().replaceSelection("X");
    subject.ops().replaceSelection("Y");  // right behind the first: must not merge with it
    ASSERT_EQ(subject.editor().bytes(), "aXYb");
    subject.editor().undo();
    EXPECT_EQ(subject.editor().bytes(), "aXb");
    subject.editor().undo();
    EXPECT_EQ(subject.editor().bytes(), "ab");
    EXPECT_FALSE(subject.editor().isModified());
    subject.editor().redo();
    EXPECT_EQ(subject.editor().bytes(), "aXb");
}

TEST(DocumentState, ReplacingASelectionUndoesInOneStep) {
    EditorSubject subject;
    // A negative length selects backwards from 3 to 1, that is "bc", so the replacement gives
    // "aXYZd"; one undo must remove both the deletion and the insertion.
    subject.reset("abcd", 3, -2);
    subject.ops().replaceSelection("XYZ");  // a deletion and an insertion
    ASSERT_EQ(subject.editor().bytes(), "aXYZd");
    subject.editor().undo();
    EXPECT_EQ(subject.editor().bytes(), "abcd");
}

TEST(DocumentState, ChangeEventOncePerEditNoneForLoading) {
    EditorSubject subject;
    // The change count starts at zero after reset, and "bc" is selected, so the replacement
    // deletes and inserts yet counts once.
    subject.reset("abcd", 1, 2);
    subject.ops().replaceSelection("X");  // a deletion and an insertion, one edit
    EXPECT_EQ(subject.changes(), 1);
    subject.editor().setBytes("new");
    // Replacing the text with setBytes counts as a change, while clearDocument below adds none.
    EXPECT_EQ(subject.changes(), 2);
    press(subject.editor(), Qt::Key_Z, "z");
    EXPECT_EQ(subject.changes(), 3);
    subject.editor().clearDocument();
    EXPECT_EQ(subject.changes(), 3);
}

struct EditCase {
    const char* name;
    std::function<void(DocumentEditor&)> edit;
    std::string expected;
};

// Edits that QScintilla makes itself (keys, clipboard, undo) are told once each, at once.
TEST(DocumentState, QScintillaEditsRaiseOneChangeEventWhenDone) {
    const std::vector<EditCase> cases = {
        {"typed key", [](DocumentEditor& e) { press(e, Qt::Key_Z, "z"); }, "azbcd"},
        {"backspace", [](DocumentEditor& e) { press(e, Qt::Key_Backspace); }, "bcd"},
        {"delete", [](DocumentEditor& e) { press(e, Qt::Key_Delete); }, "acd"},
        {"paste",
         [](DocumentEditor& e) {
             QApplication::clipboard()->setText("P");
             e.paste();
         },
         "aPbcd"},
        {"paste key",
         [](DocumentEditor& e) {
             QApplication::clipboard()->setText("K");
             // Ctrl+V carries the control character 0x16 as its text, just as a real keyboard
             // sends it, and the editor's paste shortcut must handle it.
             press(e, Qt::Key_V, "\x16", Qt::ControlModifier);
         },
         "aKbcd"},
        {"cut",
         [](DocumentEditor& e) {
             // From the caret at 1, a length of 2 selects "bc", leaving "ad" after the cut.
             e.setSelLength(2);
             e.cut();
         },
         "ad"},
        {"undo of a replaced selection",
         [](DocumentEditor& e) {
             e.setSelLength(2);
             e.replaceSelection("XYZ");
             e.undo();
         },
         "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorSubject subject;
        subject.reset("abcd", 1, 0);
        int texts = 0;
        // The QScintilla textChanged signal is counted as well, and it must fire exactly as often
        // as the editor's own change event.
        QObject::connect(&subject.editor(), &QsciScintilla::textChanged, [&] { ++texts; });
        const int before = subject.changes();
        c.edit(subject.editor());
        EXPECT_EQ(subject.editor().bytes(), c.expected);
        // The undo case makes two edits: the replacement and its undo.
        const int edits = std::string(c.name).rfind("undo", 0) == 0 ? 2 : 1;
        EXPECT_EQ(subject.changes() - before, edits);
        EXPECT_EQ(texts, edits);
    }
}

TEST(DocumentState, ADirectScintillaEditIsToldWhenTheEventLoopRuns) {
    EditorSubject subject;
    subject.reset("ab", 0, 0);
    // Inserting through a raw message bypasses the editor's own edit methods, so the change event
    // is deferred until the event loop runs.
    subject.editor().SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 1UL, "X");
    EXPECT_EQ(subject.changes(), 0);
    QApplication::processEvents();
    EXPECT_EQ(subject.changes(), 1);
    EXPECT_EQ(subject.editor().bytes(), "aXb");
}

TEST(DocumentState, LinesChangedFollowsTheLineCount) {
    DocumentEditor editor;
    int lines = 0;
    QObject::connect(&editor, &QsciScintilla::linesChanged, [&] { ++lines; });
    // "a" adds no line, so nothing fires; "\r\nb" then raises the count from one line to two,
    // firing the signal once.
    editor.replaceSelection("a");
    EXPECT_EQ(lines, 0);
    editor.replaceSelection("\r\nb");
    EXPECT_EQ(lines, 1);
}

TEST(DocumentState, AnEditRunRaisesOneChangeEventAtItsEnd) {
    EditorSubject subject;
    subject.reset("abc", 0, 0);
    DocumentEditor& editor = subject.editor();
    // While a run is open, edits raise no change event; a nested begin/end pair only closes the
    // inner level, and a single event fires when the outermost run ends.
    editor.beginEditRun();
    editor.replaceSelection("X");
    editor.beginEditRun();  // runs nest
    editor.replaceSelection("Y");
    editor.endEditRun();
    EXPECT_EQ(subject.changes(), 0);
    editor.endEditRun();
    EXPECT_EQ(subject.changes(), 1);
    // Each insertion lands at the caret, which moves past it, so X comes before Y and both precede
    // the old text.
    EXPECT_EQ(editor.bytes(), "XYabc");
    editor.undo();  // each edit stays its own step
    EXPECT_EQ(editor.bytes(), "Xabc");
    const int afterUndo = subject.changes();
    editor.beginEditRun();  // a run without edits says nothing
    editor.endEditRun();
    EXPECT_EQ(subject.changes(), afterUndo);
    editor.replaceSelection("Z");  // after the run, edits are told one by one again
    EXPECT_EQ(subject.changes(), afterUndo + 1);
}

}  // namespace
}  // namespace wrenfold::test
