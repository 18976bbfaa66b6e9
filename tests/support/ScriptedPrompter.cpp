// The scripted Prompter used by the tests.
#include "tests/support/ScriptedPrompter.h"

#include <QDialog>

namespace wf {

namespace {
// Takes the next scripted value into out; false (out untouched) when the queue is empty.
template <typename T>
bool pop(std::deque<T>& queue, T& out) {
    // Leaves out untouched on an empty queue, so a caller can preset the value to return when
    // nothing is scripted.
    if (queue.empty()) return false;
    out = std::move(queue.front());
    queue.pop_front();
    return true;
}

// Builds a record with the shared fields. Callers set kind and buttons themselves where they
// apply.
PromptEvent event(PromptEvent::Type type, QString caption = {}, QString text = {},
                  QString initial = {}) {
    PromptEvent e;
    e.type = type;
    e.caption = std::move(caption);
    e.text = std::move(text);
    e.initial = std::move(initial);
    return e;
}
}  // namespace

// Installs itself as the prompter and keeps the one it replaced. The destructor puts that one
// back, which makes nested scripts restore in reverse order.
ScriptedPrompter::ScriptedPrompter() { previous_ = setPrompter(this); }

ScriptedPrompter::~ScriptedPrompter() { setPrompter(previous_); }

QStringList ScriptedPrompter::messages() const {
    QStringList out;
    for (const PromptEvent& e : events_)
        if (e.type == PromptEvent::Type::Message) out << e.text;
    return out;
}

int ScriptedPrompter::beeps() const {
    return static_cast<int>(eventsOf(PromptEvent::Type::Beep).size());
}

std::vector<PromptEvent> ScriptedPrompter::eventsOf(PromptEvent::Type type) const {
    std::vector<PromptEvent> out;
    for (const PromptEvent& e : events_)
        if (e.type == type) out.push_back(e);
    return out;
}

// True once every queued answer, input, file, folder, colour, dialog and shell result has been
// consumed.
bool ScriptedPrompter::scriptUsedUp() const {
    return answers_.empty() && inputs_.empty() && files_.empty() && folders_.empty() &&
           colors_.empty() && dialogs_.empty() && shellResults_.empty();
}

Answer ScriptedPrompter::message(MsgKind kind, const QString& text, MsgButtons buttons,
                                 const QString& caption) {
    PromptEvent e = event(PromptEvent::Type::Message, caption, text);
    e.kind = kind;
    e.buttons = buttons;
    events_.push_back(e);
    // The default when nothing is scripted: Ok for an Ok-only box, Cancel for any other buttons. A
    // scripted answer overrides it.
    Answer a = buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
    pop(answers_, a);
    return a;
}

void ScriptedPrompter::beep() { events_.push_back(event(PromptEvent::Type::Beep)); }

std::optional<QString> ScriptedPrompter::inputBox(const QString& caption, const QString& prompt,
                                                  const QString& initial) {
    // Each prompt is recorded before it is answered, so unanswered prompts still appear in the
    // events.
    events_.push_back(event(PromptEvent::Type::Input, caption, prompt, initial));
    std::optional<QString> v;
    pop(inputs_, v);
    return v;
}

std::optional<FileChoice> ScriptedPrompter::openFile(const FileDialogRequest& request) {
    // The request is kept for inspection. Open and save dialogs draw from the same files_ queue.
    lastFileRequest_ = request;
    events_.push_back(
        event(PromptEvent::Type::OpenFile, request.caption, request.fileName, request.folder));
    std::optional<FileChoice> v;
    pop(files_, v);
    return v;
}

std::optional<FileChoice> ScriptedPrompter::saveFile(const FileDialogRequest& request) {
    lastFileRequest_ = request;
    events_.push_back(
        event(PromptEvent::Type::SaveFile, request.caption, request.fileName, request.folder));
    std::optional<FileChoice> v;
    pop(files_, v);
    return v;
}

std::optional<QString> ScriptedPrompter::chooseFolder(const QString& caption, const QString& start) {
    events_.push_back(event(PromptEvent::Type::Folder, caption, start));
    std::optional<QString> v;
    pop(folders_, v);
    return v;
}

std::optional<std::uint32_t> ScriptedPrompter::chooseColor(std::uint32_t initial) {
    // The initial colour is recorded as hex text, so 255 appears as "ff".
    events_.push_back(event(PromptEvent::Type::Color, {}, QString::number(initial, 16)));
    std::optional<std::uint32_t> v;
    pop(colors_, v);
    return v;
}

bool ScriptedPrompter::execDialog(QDialog& dialog) {
    events_.push_back(event(PromptEvent::Type::Dialog, dialog.objectName()));
    std::function<bool(QDialog&)> fill;
    // With no scripted function the dialog is neither filled nor closed, and the call reports
    // cancel.
    if (!pop(dialogs_, fill)) return false;
    const bool ok = fill(dialog);
    // Closes the dialog with the result the function chose, so its result() matches the return
    // value.
    dialog.done(ok ? QDialog::Accepted : QDialog::Rejected);
    return ok;
}

bool ScriptedPrompter::nextShellResult() {
    // A shell action succeeds unless a result is scripted.
    bool ok = true;
    pop(shellResults_, ok);
    return ok;
}

bool ScriptedPrompter::shellOpen(const QString& path, const QString& workingFolder) {
    events_.push_back(event(PromptEvent::Type::ShellOpen, {}, path, workingFolder));
    return nextShellResult();
}

bool ScriptedPrompter::startProgram(const QString& program, const QStringList& arguments) {
    // The arguments are joined with spaces into the record's initial field.
    events_.push_back(event(PromptEvent::Type::StartProgram, {}, program, arguments.join(' ')));
    return nextShellResult();
}

bool ScriptedPrompter::openFileManager(const QString& folder) {
    events_.push_back(event(PromptEvent::Type::FileManager, {}, folder));
    return nextShellResult();
}

}  // namespace wf
