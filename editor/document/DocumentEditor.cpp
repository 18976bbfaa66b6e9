// The document editor: Scintilla holds the bytes (a Windows-1252 document decoded to UTF-8,
// see DisplayCodec.h); everything here reaches them through Scintilla's length-based calls,
// so NUL and every line break form survive.
#include "editor/document/DocumentEditor.h"

#include "editor/document/DocumentFile.h"
#include "editor/document/EditorAccessibility.h"
#include "platform/Encoding.h"
#include "editor/document/TextCodec.h"
#include "editor/document/Highlighters.h"

#include <QFile>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <Qsci/qscilexer.h>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wrenfold {

namespace {

// Everything but tab, LF, CR, blank, comma, full stop, colon and semicolon belongs to a
// word. (NUL cannot be listed: Scintilla takes the list NUL-terminated.)
std::string separatedWordCharacters() {
    constexpr std::string_view separators = "\t\n\r ,.:;";
    std::string chars;
    for (int c = 1; c < 256; ++c)
        if (separators.find(static_cast<char>(c)) == std::string_view::npos)
            chars += static_cast<char>(c);
    return chars;
}

QFont editorFont() {
    static const QFont font = [] {
        const QString wanted = QStringLiteral("MS Sans Serif");
        QFont f = QFontDatabase::families().contains(wanted)
                      ? QFont(wanted)
                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setPointSize(10);
        return f;
    }();
    return font;
}

int lexerSlot(Highlighter h) {
    switch (h) {
    case Highlighter::Html: return 0;
    case Highlighter::Pascal: return 1;
    case Highlighter::Cpp: return 2;
    case Highlighter::None: break;
    }
    return -1;
}

unsigned long asWParam(long v) { return static_cast<unsigned long>(v); }

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Scintilla tells of every edit before and after it is made. QScintilla answers the "after"
// notifications by counting the characters from the start of the document up to the edit
// (for accessibility) and by copying the inserted text; in a large document that costs far
// more than the edit itself. So only the "before" notifications are asked for: they mark
// the text as changed, and the change is announced once the edit is done.
constexpr unsigned long kEditNotifications =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

// Our own edits tell nothing while they run and announce themselves when done.
class DocumentEditor::SilentEdit {
public:
    explicit SilentEdit(DocumentEditor& editor) : editor_(editor) {
        ++editor_.quiet_;
        editor_.SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    }
    ~SilentEdit() {
        editor_.SendScintilla(SCI_SETMODEVENTMASK, kEditNotifications);
        --editor_.quiet_;
    }
    SilentEdit(const SilentEdit&) = delete;
    SilentEdit& operator=(const SilentEdit&) = delete;
    // isEdit: an edit of the document, not its replacement by a new one.
    void signalChange(bool isEdit) { editor_.announceChange(isEdit); }

private:
    DocumentEditor& editor_;
};

DocumentEditor::DocumentEditor(QWidget* parent) : QsciScintilla(parent) {
    useEditorAccessibility();
    applyEditorStyle();
    // Every document is held as UTF-8: a Windows-1252 one decoded (see DisplayCodec.h).
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    setDisplayEncoding(true);
    setHighlighter(Highlighter::Html);
    SendScintilla(SCI_SETMODEVENTMASK, kEditNotifications);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &DocumentEditor::onModified);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        if (caret == caret_) return;
        caret_ = caret;
        emit caretMoved();
    });
    lineCount_ = SendScintilla(SCI_GETLINECOUNT);
}

DocumentEditor::~DocumentEditor() = default;

void DocumentEditor::applyEditorStyle() {
    setFont(editorFont());
    setColor(palette().color(QPalette::Text));
    setPaper(palette().color(QPalette::Base));
    setSelectionBackgroundColor(palette().color(QPalette::Active, QPalette::Highlight));
    setSelectionForegroundColor(palette().color(QPalette::Active, QPalette::HighlightedText));
    setCaretWidth(2);
    setEolMode(EolWindows);
    // Jumping far into a large document would colour everything before it at once; instead
    // the text shows at once and its colours follow in the background.
    SendScintilla(SCI_SETIDLESTYLING, static_cast<unsigned long>(SC_IDLESTYLING_TOVISIBLE));
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    SendScintilla(SCI_SETVSCROLLBAR, 1UL);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int m = 0; m < SendScintilla(SCI_GETMARGINS); ++m) setMarginWidth(m, 0);
    setOverwriteMode(false);
    syncCaretToMode();
}

// --- the bytes ---------------------------------------------------------------------------

const char* DocumentEditor::rawText() const {
    // The pointer stays valid until the next edit; it covers displayLength() bytes.
    return static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
}

std::string DocumentEditor::bytes() const {
    const long n = displayLength();
    if (n == 0) return {};
    if (utf8_) return std::string(rawText(), static_cast<std::size_t>(n));
    return utf8ToCp1252(std::string_view(rawText(), static_cast<std::size_t>(n)));
}

long DocumentEditor::documentLength() const {
    return positions_.length();
}

long DocumentEditor::displayLength() const {
    return SendScintilla(SCI_GETLENGTH);
}

bool DocumentEditor::isUtf8() const {
    return utf8_;
}

void DocumentEditor::setDisplayEncoding(bool utf8) {
    utf8_ = utf8;
    positions_.setActive(!utf8);
}

// Piece by piece from the start, each piece replaced where it lies: the edits follow one
// another, so Scintilla's gap moves along with them and the text is never held twice.
void DocumentEditor::holdDecoded() {
    constexpr long kPiece = 1L << 20;
    std::string held;
    for (long at = 0; at < displayLength();) {
        const long n = std::min(kPiece, displayLength() - at);
        const auto* raw = reinterpret_cast<const char*>(static_cast<std::intptr_t>(
            SendScintilla(SCI_GETRANGEPOINTER, asWParam(at), n)));
        held.clear();
        appendCp1252AsUtf8(held, std::string_view(raw, static_cast<std::size_t>(n)));
        SendScintilla(SCI_SETTARGETRANGE, asWParam(at), at + n);
        SendScintilla(SCI_REPLACETARGET, held.size(), held.data());
        at += static_cast<long>(held.size());
    }
}

void DocumentEditor::beginFreshText() {
    ++lineBreakEdits_;
    // A fresh document: no undo steps for the load itself, and nothing to undo back to.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    // Its bytes go in as they are; endFreshText decides how they are held.
    setDisplayEncoding(true);
}

void DocumentEditor::reserveText(std::size_t size) {
    // Room for the text and some editing, so that neither the load nor the first edits make
    // Scintilla copy the whole document into a larger buffer.
    SendScintilla(SCI_ALLOCATE, size + size / 8 + 65536);
}

void DocumentEditor::endFreshText(SilentEdit& edit) {
    const long n = displayLength();
    const bool utf8 = n == 0 || wf::isValidUtf8(rawText(), static_cast<std::size_t>(n));
    if (!utf8) holdDecoded();
    setDisplayEncoding(utf8);
    fitToLineLengths();
    if (n > 0) {
        // Move Scintilla's gap to the caret at the start, where the first edit will go,
        // instead of making that edit move the whole text.
        SendScintilla(SCI_INSERTTEXT, 0UL, " ");
        SendScintilla(SCI_DELETERANGE, 0UL, 1L);
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    caretToStart();
    setModified(false);
    edit.signalChange(false);
}

// The caret to the start and the view to the top left, without asking Scintilla to scroll the
// caret into view: that would lay out its line here, and again at the first paint (seconds
// each for a line of many megabytes).
void DocumentEditor::caretToStart() {
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
}

void DocumentEditor::resetText(const char* data, std::size_t size) {
    SilentEdit edit(*this);
    beginFreshText();
    if (size > 0) {
        reserveText(size);
        SendScintilla(SCI_APPENDTEXT, size, data);
    }
    endFreshText(edit);
}

void DocumentEditor::loadFile(const QString& path) {
    DocumentFileReader reader(QFile::encodeName(path).toStdString());
    // The file is streamed into the editor, so a large one is not held twice. Should it
    // fail to read half-way (after it opened), the former text is put back.
    const std::string before = bytes();
    const long caret = selStart();
    const long length = selLength();
    const bool wasModified = isModified();
    const bool wasUtf8 = isUtf8();

    SilentEdit edit(*this);
    beginFreshText();
    reserveText(reader.sizeHint());
    try {
        std::vector<char> chunk(std::size_t{1} << 20);
        while (const std::size_t n = reader.read(chunk.data(), chunk.size()))
            SendScintilla(SCI_APPENDTEXT, n, chunk.data());
    } catch (...) {
        SendScintilla(SCI_CLEARALL);
        const std::string held = wasUtf8 ? before : cp1252ToUtf8(before);
        SendScintilla(SCI_APPENDTEXT, held.size(), held.data());
        setDisplayEncoding(wasUtf8);
        fitToLineLengths();
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        setSelStart(caret);
        setSelLength(length);
        setModified(wasModified);
        throw;
    }
    endFreshText(edit);
}

void DocumentEditor::saveFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    if (utf8_) {
        const long n = displayLength();
        writeDocumentFile(name, n > 0 ? rawText() : "", static_cast<std::size_t>(n));
    } else {
        // Encoded piece by piece on the way to the file, so a large text is not held twice.
        const long n = displayLength();
        const char* held = n > 0 ? rawText() : "";
        long at = 0;
        std::string piece;
        writeDocumentFile(name, [&]() -> std::string_view {
            if (at >= n) return {};
            // A piece ends where a character starts, never inside one.
            long end = std::min(n, at + (1L << 20));
            while (end < n && wf::isUtf8Continuation(held[end])) ++end;
            piece = utf8ToCp1252(std::string_view(held + at, static_cast<std::size_t>(end - at)));
            at = end;
            return piece;
        });
    }
    setModified(false);
}

void DocumentEditor::setBytes(const std::string& bytes) {
    const bool utf8 = wf::isValidUtf8(bytes.data(), bytes.size());
    const std::string decoded = utf8 ? std::string() : cp1252ToUtf8(bytes);
    const std::string& held = utf8 ? bytes : decoded;
    SilentEdit edit(*this);
    ++lineBreakEdits_;
    positions_.beforeEdit(0, displayLength(), static_cast<long>(held.size()), held.data());
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, 0UL, displayLength());
    SendScintilla(SCI_REPLACETARGET, held.size(), held.data());
    SendScintilla(SCI_ENDUNDOACTION);
    // The text held before was held for the other encoding: undoing back to it would read
    // it wrongly, so the history ends here.
    if (utf8 != utf8_) SendScintilla(SCI_EMPTYUNDOBUFFER);
    setDisplayEncoding(utf8);
    fitToLineLengths();
    caretToStart();
    edit.signalChange(true);
}

bool DocumentEditor::hasLongLine() const {
    if (displayLength() <= kLongLine) return false;
    // Scintilla's own line index: it knows CR, LF and CR LF.
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, asWParam(line));
        if (SendScintilla(SCI_GETLINEENDPOSITION, asWParam(line)) - start > kLongLine) return true;
    }
    return false;
}

// What does not scale on a line of many megabytes is switched off for a document that has
// one: colouring (the lexer colours whole lines, again after every keystroke, and every
// colouring step lays out the whole line anew) and wrapping (which lays out every line to
// count its rows). Scintilla still lays out such a line once per change to draw it; the
// layout of the caret's line is kept between changes (SC_CACHE_CARET), which is all such a
// document needs, while keeping more lines would hold a copy of the line's widths each.
void DocumentEditor::fitToLineLengths() {
    const bool longLines = hasLongLine();
    if (longLines == longLines_) {
        // A fresh text in a document that keeps its long lines: cut it into runs anew.
        if (longLines_) segmentLongLines(0, displayLength());
        return;
    }
    longLines_ = longLines;
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_CARET));
    if (longLines_) setWrapMode(WrapNone);
    setHighlighter(highlighter_);
}

// See LineSegments.h.
void DocumentEditor::segmentLongLines(long from, long to) {
    const long length = displayLength();
    unsegmented_.clear();
    to = std::min(to, length);
    if (!longLines_ || lexer() || from >= to) return;
    const char first =
        from > 0 ? static_cast<char>(SendScintilla(SCI_GETSTYLEAT, asWParam(from - 1)) ^ 1) : 0;
    const std::string styles = segmentStyles(
        std::string_view(rawText() + from, static_cast<std::size_t>(to - from)), first);
    SendScintilla(SCI_STARTSTYLING, asWParam(from), 0L);
    SendScintilla(SCI_SETSTYLINGEX, asWParam(to - from), styles.data());
}

void DocumentEditor::clearDocument() {
    resetText("", 0);
}

// --- encoding of typed and dialog text -----------------------------------------------------

std::string DocumentEditor::encode(const QString& text, int* references) const {
    if (isUtf8()) return text.toStdString();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t ch : text.toStdU32String()) {
        if (const std::optional<unsigned char> byte = wf::unicodeToCp1252(ch)) {
            out += static_cast<char>(*byte);
        } else {
            // Windows-1252 has no such character: a numeric character reference keeps it,
            // and every browser shows it right.
            out += "&#" + std::to_string(static_cast<std::uint32_t>(ch)) + ";";
            if (references) ++*references;
        }
    }
    return out;
}

QString DocumentEditor::decode(const std::string& bytes) const {
    if (isUtf8()) return QString::fromStdString(bytes);
    return cp1252ToText(bytes);
}

bool DocumentEditor::insertTyped(const QString& text) {
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    int references = 0;
    const std::string bytes = encode(text, &references);
    if (references == 0) return false;  // Scintilla types these itself
    if (overwriteMode() && selLength() == 0) {
        // Overtype replaces the character under the caret, never a line break.
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        const int next = static_cast<int>(SendScintilla(SCI_GETCHARAT, asWParam(caret)));
        if (caret < displayLength() && next != '\r' && next != '\n') setSelLength(1);
    }
    replaceSelection(bytes);
    if (references > 0) emit charactersReferenced(references);
    return true;
}

void DocumentEditor::keyPressEvent(QKeyEvent* e) {
    const auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!isUtf8() && !(e->modifiers() & commandModifiers) && insertTyped(e->text())) {
        e->accept();
        return;
    }
    QsciScintilla::keyPressEvent(e);
    syncCaretToMode();  // the Insert key may have switched overwrite mode
}

void DocumentEditor::inputMethodEvent(QInputMethodEvent* e) {
    if (!isUtf8() && e->preeditString().isEmpty() && insertTyped(e->commitString())) {
        e->accept();
        return;
    }
    QsciScintilla::inputMethodEvent(e);
}

QByteArray DocumentEditor::fromMimeData(const QMimeData* source, bool& rectangular) const {
    QByteArray text = QsciScintilla::fromMimeData(source, rectangular);
    if (isUtf8()) return text;
    // The text comes as UTF-8, as the document is held; what Windows-1252 cannot hold goes
    // in as references.
    int references = 0;
    const std::string held =
        referenceUnheld(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        &references);
    // Only the signal is emitted here; the document itself is not touched.
    if (references > 0) emit const_cast<DocumentEditor*>(this)->charactersReferenced(references);
    return QByteArray(held.data(), static_cast<qsizetype>(held.size()));
}

QMimeData* DocumentEditor::toMimeData(const QByteArray& text, bool rectangular) const {
    // The held text is UTF-8 in both kinds of document, so QScintilla's own text is right.
    return QsciScintilla::toMimeData(text, rectangular);
}

void DocumentEditor::syncCaretToMode() {
    const long style = overwriteMode() ? CARETSTYLE_BLOCK : CARETSTYLE_LINE;
    // Setting the caret style makes Scintilla measure every line anew, a long one for seconds:
    // only when it changes.
    if (SendScintilla(SCI_GETCARETSTYLE) != style)
        SendScintilla(SCI_SETCARETSTYLE, static_cast<unsigned long>(style));
}

// --- modified flag and change event --------------------------------------------------------

bool DocumentEditor::isModified() const {
    return forcedModified_ || QsciScintilla::isModified();
}

void DocumentEditor::setModified(bool m) {
    const bool was = isModified();
    forcedModified_ = m;
    if (!m) QsciScintilla::setModified(false);
    if (was != isModified()) emit modificationChanged(isModified());
}

void DocumentEditor::announceChange(bool isEdit) {
    if (!uncheckedInsertions_.empty()) {
        if (rangeHasLineBreak(uncheckedInsertions_.from(), uncheckedInsertions_.to()))
            ++lineBreakEdits_;
        uncheckedInsertions_.clear();
    }
    if (longLines_ && !unsegmented_.empty())
        segmentLongLines(unsegmented_.from(), unsegmented_.to());
    if (isEdit && editRun_ > 0) {
        runChanged_ = true;  // told once, when the run ends
        return;
    }
    emit textChanged();
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    if (lines != lineCount_) {
        lineCount_ = lines;
        emit linesChanged();
    }
    if (isEdit) emit documentChanged();
}

// An edit changes the kinds of line break only when it puts in or takes out a CR or an LF,
// or when it goes in between a CR and an LF, or joins one to the other.
bool DocumentEditor::touchesLineBreaks(int type, long pos, const char* text, long length) const {
    const auto charAt = [this](long at) {
        return at < 0 || at >= displayLength()
                   ? '\0'
                   : static_cast<char>(SendScintilla(SCI_GETCHARAT, asWParam(at)));
    };
    if (type & SC_MOD_BEFOREINSERT)
        return charAt(pos - 1) == '\r' || (text && std::any_of(text, text + length, isLineBreak));
    if (charAt(pos - 1) == '\r' && charAt(pos + length) == '\n') return true;
    return rangeHasLineBreak(pos, pos + length);
}

bool DocumentEditor::rangeHasLineBreak(long from, long to) const {
    to = std::min(to, displayLength());
    if (from >= to) return false;
    const auto* range = reinterpret_cast<const char*>(static_cast<std::intptr_t>(
        SendScintilla(SCI_GETRANGEPOINTER, asWParam(from), to - from)));
    return range && std::any_of(range, range + (to - from), isLineBreak);
}

void DocumentEditor::noteEdit(int type, long pos, const char* text, long length) {
    if (touchesLineBreaks(type, pos, text, length)) ++lineBreakEdits_;
    // Scintilla tells of an insertion before it is made, without its text: the text is
    // looked at when the change is announced.
    if ((type & SC_MOD_BEFOREINSERT) && !text) uncheckedInsertions_.inserted(pos, length);
    if ((type & SC_MOD_BEFOREDELETE)) uncheckedInsertions_.deleted(pos, length);
    if (longLines_) {
        if (type & SC_MOD_BEFOREINSERT) unsegmented_.inserted(pos, length);
        if (type & SC_MOD_BEFOREDELETE) unsegmented_.deleted(pos, length);
    }
}

void DocumentEditor::onModified(int pos, int type, const char* text, int length, int, int, int, int,
                                int, int) {
    if (type & SC_MOD_BEFOREDELETE) positions_.beforeEdit(pos, length, 0, nullptr);
    if (type & SC_MOD_BEFOREINSERT) positions_.beforeEdit(pos, 0, length, text);
    if (quiet_ > 0 || !(type & kEditNotifications)) return;
    noteEdit(type, pos, text, length);
    changePending_ = true;
    // Inside an event or one of QScintilla's edit calls the change is announced when that
    // ends; an edit made some other way (a direct Scintilla message) is announced as soon
    // as the event loop runs.
    if (trackDepth_ == 0 && !flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushQueued_ = false;
                flushChange();
            },
            Qt::QueuedConnection);
    }
}

void DocumentEditor::flushChange() {
    if (!changePending_) return;
    changePending_ = false;
    announceChange(true);
}

template <typename Call>
void DocumentEditor::tracked(Call&& call) {
    ++trackDepth_;
    call();
    if (--trackDepth_ == 0) flushChange();
}

bool DocumentEditor::event(QEvent* e) {
    bool handled = false;
    tracked([&] { handled = QsciScintilla::event(e); });
    return handled;
}

bool DocumentEditor::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Paint) colourScreen();
    bool handled = false;
    tracked([&] { handled = QsciScintilla::viewportEvent(e); });
    return handled;
}

void DocumentEditor::append(const QString& text) { tracked([&] { QsciScintilla::append(text); }); }
void DocumentEditor::clear() { tracked([&] { QsciScintilla::clear(); }); }
void DocumentEditor::cut() { tracked([&] { QsciScintilla::cut(); }); }
void DocumentEditor::insert(const QString& text) { tracked([&] { QsciScintilla::insert(text); }); }
void DocumentEditor::insertAt(const QString& text, int line, int index) {
    tracked([&] { QsciScintilla::insertAt(text, line, index); });
}
void DocumentEditor::paste() { tracked([&] { QsciScintilla::paste(); }); }
void DocumentEditor::redo() { tracked([&] { QsciScintilla::redo(); }); }
void DocumentEditor::undo() { tracked([&] { QsciScintilla::undo(); }); }
void DocumentEditor::removeSelectedText() {
    tracked([&] { QsciScintilla::removeSelectedText(); });
}
void DocumentEditor::replaceSelectedText(const QString& text) {
    tracked([&] { QsciScintilla::replaceSelectedText(text); });
}
void DocumentEditor::setText(const QString& text) {
    tracked([&] { QsciScintilla::setText(text); });
}
void DocumentEditor::indent(int line) { tracked([&] { QsciScintilla::indent(line); }); }
void DocumentEditor::unindent(int line) { tracked([&] { QsciScintilla::unindent(line); }); }

// --- highlighters ----------------------------------------------------------------------------

void DocumentEditor::setHighlighter(Highlighter h) {
    highlighter_ = h;
    QsciLexer* lexer = nullptr;
    const int slot = longLines_ ? -1 : lexerSlot(h);
    if (slot >= 0) {
        if (!lexers_[static_cast<std::size_t>(slot)])
            lexers_[static_cast<std::size_t>(slot)] =
                makeHighlighter(h, highlighterBaseFor(editorFont(), palette()), this);
        lexer = lexers_[static_cast<std::size_t>(slot)];
    }
    ++deferColouring_;
    setLexer(lexer);
    --deferColouring_;
    if (!lexer) {
        // Plain text in the editor's font and colours.
        setFont(editorFont());
        setColor(palette().color(QPalette::Text));
        setPaper(palette().color(QPalette::Base));
        SendScintilla(SCI_STYLECLEARALL);
        SendScintilla(SCI_CLEARDOCUMENTSTYLE);
    }
    segmentLongLines(0, displayLength());
    // A lexer brings its own word characters; ours hold for every highlighter.
    SendScintilla(SCI_SETWORDCHARS, 0UL, separatedWordCharacters().c_str());
    viewport()->update();
}

void DocumentEditor::recolor(int start, int end) {
    // Setting a lexer clears the document's styles and asks to colour all of it at once.
    // Scintilla colours what it shows as it shows it, so a large document need not wait.
    if (deferColouring_ > 0 && start == 0 && end == -1) return;
    QsciScintilla::recolor(start, end);
}

// Scintilla colours a document from its start: a jump far ahead (Ctrl+End in a large page)
// would show the lines on screen uncoloured until the text in front of them is coloured in
// the background. Instead the lines on screen are coloured first, starting from a plain
// state at their first line, and the background colouring still goes on from where it
// stood; when it reaches these lines it colours them again from the true state.
void DocumentEditor::colourScreen() {
    if (!lexer()) return;
    const long styled = SendScintilla(SCI_GETENDSTYLED);
    const long topLine =
        SendScintilla(SCI_DOCLINEFROMVISIBLE, asWParam(SendScintilla(SCI_GETFIRSTVISIBLELINE)));
    const long from = SendScintilla(SCI_POSITIONFROMLINE, asWParam(topLine));
    // Scintilla itself colours this much in front of the screen without a visible delay.
    constexpr long kColouredInTime = 256 * 1024;
    if (from - styled < kColouredInTime) return;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long bottomLine = std::min(topLine + SendScintilla(SCI_LINESONSCREEN) + 1, lines - 1);
    const long to = SendScintilla(SCI_GETLINEENDPOSITION, asWParam(bottomLine));
    if (to - from > kColouredInTime) return;  // one long line: coloured in the background
    SendScintilla(SCI_COLOURISE, asWParam(from), to);
    SendScintilla(SCI_STARTSTYLING, asWParam(styled), 0L);
}

// --- EditorOps -------------------------------------------------------------------------------

long DocumentEditor::selStart() const {
    return positions_.toOffset(SendScintilla(SCI_GETCURRENTPOS));
}

long DocumentEditor::selLength() const {
    return positions_.toOffset(SendScintilla(SCI_GETANCHOR)) -
           positions_.toOffset(SendScintilla(SCI_GETCURRENTPOS));
}

void DocumentEditor::setSelLength(long n) {
    const long caret = selStart();
    const long anchor = std::clamp(caret + n, 0L, documentLength());
    select(anchor, caret);
}

void DocumentEditor::setSelStart(long p) {
    const long at = std::clamp(p, 0L, documentLength());
    select(at, at);
}

void DocumentEditor::replaceSelection(const std::string& bytes) {
    const long lo = SendScintilla(SCI_GETSELECTIONSTART);
    const long hi = SendScintilla(SCI_GETSELECTIONEND);
    if (bytes.empty() && lo == hi) return;
    const long from = positions_.toOffset(lo);
    const std::string decoded = utf8_ ? std::string() : cp1252ToUtf8(bytes);
    const std::string& held = utf8_ ? bytes : decoded;
    if (hi > lo) noteEdit(SC_MOD_BEFOREDELETE, lo, nullptr, hi - lo);
    if (!held.empty())
        noteEdit(SC_MOD_BEFOREINSERT, lo, held.data(), static_cast<long>(held.size()));
    SilentEdit edit(*this);
    positions_.beforeEdit(lo, hi - lo, static_cast<long>(held.size()), held.data());
    // One undo step, though it may be a deletion and an insertion.
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, asWParam(lo), hi);
    SendScintilla(SCI_REPLACETARGET, held.size(), held.data());
    SendScintilla(SCI_ENDUNDOACTION);
    const long end = from + static_cast<long>(bytes.size());
    positions_.noteKnown(lo + static_cast<long>(held.size()), end);
    select(end, end);
    edit.signalChange(true);
}

// SCI_SETSEL also scrolls the caret into view, which costs more than an edit; within a run
// the selection is set without scrolling, and the run's end scrolls once.
void DocumentEditor::select(long anchor, long caret) {
    anchor = positions_.toPosition(anchor);
    caret = positions_.toPosition(caret);
    if (editRun_ > 0)
        SendScintilla(SCI_SETSELECTION, asWParam(caret), anchor);
    else
        SendScintilla(SCI_SETSEL, asWParam(anchor), caret);
}

void DocumentEditor::beginCommand() {
    if (command_++ == 0) beginUndoAction();
}

void DocumentEditor::endCommand() {
    if (command_ > 0 && --command_ == 0) endUndoAction();
}

void DocumentEditor::beginEditRun() {
    ++editRun_;
}

void DocumentEditor::endEditRun() {
    if (editRun_ == 0 || --editRun_ > 0 || !runChanged_) return;
    runChanged_ = false;
    announceChange(true);
}

void DocumentEditor::focusEditor() {
    setFocus(Qt::OtherFocusReason);
}

}  // namespace wrenfold
