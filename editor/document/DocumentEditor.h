// One document's editor: a QScintilla control that holds the document as bytes, loads and
// saves them unchanged, and offers the selection operations of EditorOps.
#pragma once

#include "editor/document/DisplayCodec.h"
#include "editor/document/EditorOps.h"
#include "editor/document/LineSegments.h"

#include <Qsci/qsciscintilla.h>
#include <QString>
#include <array>
#include <string>

class QsciLexer;

namespace wrenfold {

enum class Highlighter { None, Html, Pascal, Cpp };

class DocumentEditor : public QsciScintilla, public EditorOps {
    Q_OBJECT
public:
    explicit DocumentEditor(QWidget* parent = nullptr);
    ~DocumentEditor() override;

    // Whole-file I/O, byte for byte. Both throw wf::Error naming the file and the system's
    // reason; on failure the document (and the file on disk, for a save) is unchanged.
    // loadFile clears the modified flag and the undo history.
    void loadFile(const QString& path);
    // Writes through a temporary file in the same folder that replaces the old file only when
    // complete, keeping its permissions. Clears the modified flag on success.
    void saveFile(const QString& path);

    // The document's bytes; setBytes replaces them all (one undoable edit) and shows them as
    // UTF-8 when they are valid UTF-8, else as Windows-1252; the caret goes to the start.
    // When that changes the document's encoding, the undo history before it is dropped.
    // Scintilla holds a Windows-1252 document decoded to UTF-8, so its positions and text()
    // are those of the decoded text; offsets of EditorOps are always bytes.
    std::string bytes() const;
    void setBytes(const std::string& bytes);
    // Empties the document and clears the modified flag and undo history.
    void clearDocument();

    // Converts text typed or taken from a dialog field to the document's encoding. A character
    // Windows-1252 cannot hold becomes a numeric character reference (&#20013;); references,
    // when given, counts them.
    std::string encode(const QString& text, int* references = nullptr) const;
    QString decode(const std::string& bytes) const;
    bool isUtf8() const;

    // A document with a line longer than this many bytes is shown uncoloured and unwrapped.
    static constexpr long kLongLine = 1L << 20;
    // The chosen highlighter; a document with a long line is shown without it (see
    // kLongLine) and gets it back when setBytes or loadFile makes its lines short again.
    void setHighlighter(Highlighter h);
    Highlighter highlighter() const { return highlighter_; }

    // The modified flag. Any edit sets it; loadFile, saveFile and clearDocument clear it.
    // setModified(true) marks an unedited document modified (a new document from a wizard).
    bool isModified() const;
    void setModified(bool m) override;

    // Counts the edits that may have changed which line breaks (CR LF, LF, CR) the text
    // holds, so that a scan of the whole text for them is needed only when this changes.
    unsigned long lineBreakEdits() const { return lineBreakEdits_; }

    void recolor(int start = 0, int end = -1) override;

    // QScintilla's own edit calls, each announced as one change when done.
    void append(const QString& text) override;
    void clear() override;
    void cut() override;
    void insert(const QString& text) override;
    void insertAt(const QString& text, int line, int index) override;
    void paste() override;
    void redo() override;
    void undo() override;
    void removeSelectedText() override;
    void replaceSelectedText(const QString& text) override;
    void setText(const QString& text) override;
    void indent(int line) override;
    void unindent(int line) override;

    // EditorOps
    long selStart() const override;
    long selLength() const override;
    void setSelLength(long n) override;
    void setSelStart(long p) override;
    void replaceSelection(const std::string& bytes) override;
    void focusEditor() override;
    void beginEditRun() override;
    void endEditRun() override;
    void beginCommand() override;
    void endCommand() override;
    std::string documentText() const override { return bytes(); }
    long documentLength() const override;

signals:
    // Raised on every change of the text (the document's change event), when the change is
    // complete: once per replaceSelection, setBytes, keystroke, paste, undo or redo step;
    // once at the end of an edit run. loadFile and clearDocument start a fresh document and
    // do not raise it. (QScintilla's textChanged and linesChanged come with it.)
    void documentChanged();
    // Typed or pasted characters that the document's encoding cannot hold went in as
    // numeric character references.
    void charactersReferenced(int count);
    // The caret moved. (QScintilla's cursorPositionChanged comes with a column that costs a
    // walk along the line: on a line of megabytes, more than the keystroke itself.)
    void caretMoved();

protected:
    // Every event that edits (keys, mouse, drops, the context menu) announces its change
    // when it has been handled.
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    class SilentEdit;
    // Replaces the whole text without undo history: a fresh document, not modified.
    void resetText(const char* data, std::size_t size);
    void beginFreshText();
    void reserveText(std::size_t size);
    void endFreshText(SilentEdit& edit);
    void caretToStart();
    // Marks the held text as the document's own UTF-8 or as decoded Windows-1252.
    void setDisplayEncoding(bool utf8);
    // Replaces the Windows-1252 bytes just loaded into Scintilla by their UTF-8 form.
    void holdDecoded();
    // The length of the text Scintilla holds (in a Windows-1252 document, longer than the
    // document's bytes).
    long displayLength() const;
    void applyEditorStyle();
    // Colours the lines on screen when the colouring of the document lags far behind them.
    void colourScreen();
    bool hasLongLine() const;
    void fitToLineLengths();
    // Cuts [from, to) of a long-lined, uncoloured document into short style runs.
    void segmentLongLines(long from, long to);
    void syncCaretToMode();
    // Inserts text typed in a Windows-1252 document, which Scintilla itself would turn
    // into Latin-1 (losing the characters 0x80-0x9F).
    bool insertTyped(const QString& text);
    void announceChange(bool isEdit);
    bool touchesLineBreaks(int type, long pos, const char* text, long length) const;
    bool rangeHasLineBreak(long from, long to) const;
    // Takes note of an edit about to be made (a Scintilla "before" notification).
    void noteEdit(int type, long pos, const char* text, long length);
    void onModified(int pos, int type, const char* text, int length, int linesAdded, int line,
                    int foldNow, int foldPrev, int token, int annotationLinesAdded);
    void flushChange();
    template <typename Call>
    void tracked(Call&& call);
    // The held text in place; valid until the next edit.
    const char* rawText() const;
    // Sets the selection as the EditorOps operations do (see beginEditRun).
    void select(long anchor, long caret);

    Highlighter highlighter_ = Highlighter::Html;
    bool longLines_ = false;              // the document has a line longer than kLongLine
    EditedSpan unsegmented_;              // edited since the long lines were cut into runs
    std::array<QsciLexer*, 3> lexers_{};  // made on first use, owned by this editor
    int quiet_ = 0;           // > 0 while a SilentEdit runs
    int deferColouring_ = 0;  // > 0 while a lexer is being set
    bool forcedModified_ = false;
    int editRun_ = 0;            // depth of beginEditRun
    int command_ = 0;            // depth of beginCommand
    bool runChanged_ = false;    // an edit happened in the current run
    int trackDepth_ = 0;         // > 0 inside an event or an edit call of QScintilla
    bool changePending_ = false; // the text changed; not yet announced
    bool flushQueued_ = false;
    long lineCount_ = 1;  // for linesChanged
    long caret_ = 0;      // for caretMoved
    unsigned long lineBreakEdits_ = 1;
    EditedSpan uncheckedInsertions_;  // inserted since the last announcement
    // A Windows-1252 document is held as UTF-8 (see DisplayCodec.h); a UTF-8 one as it is.
    bool utf8_ = true;
    DisplayPositions positions_{*this};
};

}  // namespace wrenfold
