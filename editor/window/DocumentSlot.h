// One of the nine document slots of the main window: its tab page (ts1 .. ts9), its editor
// (Memo1 .. Memo9) and its hidden path box (Edit1 .. Edit9). The slot owns its file: the path,
// the modified flag, load, save, save-as and the question about unsaved changes. The main
// window keeps the nine slots and routes its commands to the active one.
#pragma once

#include "editor/window/cwrenfold_slots.h"
#include "platform/ui/Prompter.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace wrenfold {

class DocumentEditor;

// What a file dialog keeps from one use to the next.
struct FileDialogState {
    QString caption;
    QString folder;    // where it starts
    QString fileName;  // the name last chosen in it, without folder
    int filterIndex = 0;
    std::vector<wf::FileFilter> filters;

    wf::FileDialogRequest request() const;
};

class DocumentSlot : public QObject {
    Q_OBJECT
public:
    // Builds the page ts<number> with Memo<number> and Edit<number> (number 1 .. 9).
    DocumentSlot(int number, QObject* parent);

    QWidget* page() const { return page_; }
    DocumentEditor* editor() const { return editor_; }
    QLineEdit* pathBox() const { return pathBox_; }

    QString path() const;  // empty: untitled
    bool isModified() const;
    // The tab's caption: the file name ("&" shown as it stands), or "Untitled".
    QString tabCaption() const;
    SlotInfo info(bool shown) const;

    // Reads path into the editor. Throws wf::Error naming the file and the reason; the slot
    // is then unchanged.
    void load(const QString& path);
    // Writes the document under its path, or asks for a name first when it has none. Both
    // return whether the file was written; they throw wf::Error when it cannot be. dialog is
    // the Save As dialog's state, shared by all slots.
    bool save(FileDialogState& dialog);
    bool saveAs(FileDialogState& dialog);
    // Asks "... has been changed, Save?" when modified. True when the document may go: it was
    // not modified, the user said No, or Yes and the save worked. Cancel, or a save that
    // failed or was called off, keeps it (nothing is lost).
    bool confirmClose(FileDialogState& dialog);
    // Empties the slot: no text, no path.
    void clear();

    // Whether another program changed, deleted or moved the file since this slot last read or
    // wrote it. A document never read from or written to a file has nothing to compare.
    bool changedOnDisk() const;
    // Called when the window gets the focus back: when the file changed on disk, asks whether
    // to reload it (offered only without unsaved edits), keep editing, or overwrite it with the
    // document. Asks once for each outside version; Save asks again before it overwrites.
    // Returns whether the document was reloaded or written. Throws wf::Error when that fails.
    bool checkOutsideChange();

    // The file as this slot last saw it on disk.
    struct DiskStamp {
        bool exists = false;
        unsigned long long device = 0, inode = 0;
        long long size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const DiskStamp&) const = default;
    };

signals:
    // The document was written to a file that did not exist before.
    void fileCreated();

private:
    enum class OutsideChoice { Reload, KeepEditing, Overwrite };
    // The question about a file changed on disk; Keep Editing when the box is closed otherwise.
    OutsideChoice askAboutOutsideChange();
    // Remembers the file as it is on disk now, as the version this slot knows.
    void rememberDisk(const QString& path);

    QWidget* page_;
    DocumentEditor* editor_;
    QLineEdit* pathBox_;
    std::optional<DiskStamp> known_;      // as last read or written here
    std::optional<DiskStamp> dismissed_;  // an outside version the user chose to keep editing over
};

}  // namespace wrenfold
