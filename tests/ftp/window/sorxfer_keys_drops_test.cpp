// The keys of the sorxfer window's panes, and files dragged from one pane to the other, driven
// through the real lists against the test server.
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

#include "ftp/window/RemoteFileList.h"
#include "platform/ui/FileControls.h"
#include "tests/support/SorxferWindow.h"

namespace sorxfer::test {
namespace {

using wf::PromptEvent;

// --- drag and drop ---

// Drops data on the list's viewport as a drag would: enter, move, drop. The pane under the list
// takes it. Returns whether the drop was accepted; the transfer then runs from the event queue.
bool dropOn(QAbstractItemView* list, const QMimeData& data) {
    // Drag events are sent to the viewport, where Qt item views receive them, and aimed at its
    // centre so the point lies inside the list whatever its size.
    QWidget* target = list->viewport();
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag as Qt would: no drop event follows, so false is returned
    // without sending one.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    if (!drop.isAccepted()) return false;
    // Runs the queued transfer before returning, so the caller's checks see its files and log
    // lines; without it they would see nothing yet.
    QCoreApplication::processEvents();
    return true;
}

class DropTest : public WindowTest {
  protected:
    // static_cast does no check, so this holds only while the form's remote file list really is a
    // RemoteFileList, whose dragData the tests need.
    RemoteFileList* remoteList() const { return static_cast<RemoteFileList*>(form->LbFileRemote); }

    // The log lines and messages of one run of action, which must leave the same files.
    struct Run {
        QStringList lines;
        QStringList messages;
    };
    Run run(const std::function<void()>& action) {
        // Clearing the log and the prompter first limits each Run to the output of one action, so
        // the button run and the drop run compare like with like.
        seen.clear();
        prompter.clear();
        action();
        // Each data connection has a port of its own, and how many progress lines a file
        // shows depends on the machine's speed; the rest must match line for line.
        static const QRegularExpression progress("^\\d+ of \\d+ bytes (sent|received)$");
        QStringList lines;
        for (const QString& line : seen)
            if (!progress.match(line).hasMatch())
                lines << (line.startsWith("PORT ") ? QString("PORT") : line);
        // Messages are compared whole, since prompts do not depend on ports or speed.
        return {lines, prompter.messages()};
    }
};

TEST_F(DropTest, LocalFilesDroppedOnTheRemotePaneUploadAsTheArrowButtonDoes) {
    const QStringList names{"a.txt", "b.bin"};
    writeFile(local("a.txt"), patternBytes(30000, 1));
    writeFile(local("b.bin"), patternBytes(45000, 2));
    connectToServer();

    selectItems(form->FileListBox1, names);
    const Run button = run([&] { form->BtnXferLocal->click(); });
    for (const QString& name : names) ASSERT_EQ(readAll(remote(name)), readAll(local(name)));
    // The uploaded copies are removed so the drop below must create them again for its checks to
    // pass.
    for (const QString& name : names) QFile::remove(remote(name));

    // The same two files are selected again so the drag data names what the button sent.
    selectItems(form->FileListBox1, names);
    // The returned data is owned here and freed by the unique_ptr; it must outlive the drop that
    // reads it.
    const std::unique_ptr<QMimeData> data(form->FileListBox1->dragData());
    ASSERT_TRUE(data);
    const Run dropped = run([&] { EXPECT_TRUE(dropOn(form->LbDirRemote, *data)); });
    for (const QString& name : names) EXPECT_EQ(readAll(remote(name)), readAll(local(name)));
    EXPECT_EQ(dropped.lines, button.lines);
    EXPECT_EQ(dropped.messages, button.messages);
    // The log was cleared at the start of the drop run, so 2 means one success line per dropped
    // file.
    EXPECT_EQ(seenCount("Upload Successful"), 2);
    // The final progress line of b.bin is dropped from Run lines by the filter, so it is checked
    // in the raw log instead.
    EXPECT_TRUE(seen.contains("45000 of 45000 bytes sent"));
    EXPECT_EQ(items(form->LbFileRemote), names);
}

TEST_F(DropTest, RemoteFilesDroppedOnTheLocalPaneDownloadAsTheArrowButtonDoes) {
    const QStringList names{"one.html", "two.jpg"};
    writeFile(remote("one.html"), patternBytes(20000, 3));
    writeFile(remote("two.jpg"), patternBytes(50000, 4));
    connectToServer();

    selectItems(form->LbFileRemote, names);
    const Run button = run([&] { form->btnXferRemote->click(); });
    for (const QString& name : names) ASSERT_EQ(readAll(local(name)), readAll(remote(name)));
    for (const QString& name : names) QFile::remove(local(name));
    // Refreshing makes the local list drop the names whose files were just removed before the drag
    // is taken.
    form->btnRefreshLocal->click();

    selectItems(form->LbFileRemote, names);
    const std::unique_ptr<QMimeData> data(remoteList()->dragData());
    ASSERT_TRUE(data);
    const Run dropped = run([&] { EXPECT_TRUE(dropOn(form->FileListBox1, *data)); });
    for (const QString& name : names) EXPECT_EQ(readAll(local(name)), readAll(remote(name)));
    EXPECT_EQ(dropped.lines, button.lines);
    EXPECT_EQ(dropped.messages, button.messages);
    // One beep is expected for the drop of both files.
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_TRUE(seen.contains("50000 of 50000 bytes received"));
    EXPECT_EQ(form->FileListBox1->fileNames(), names);
}

TEST_F(DropTest, AnUnsafeRemoteNameIsRefusedByADropAsByTheButton) {
    writeFile(remote("a\\b.txt"), "would land beside the folder on some systems");
    connectToServer();
    clickItem(form->LbFileRemote, "a\\b.txt");

    const Run button = run([&] { form->btnXferRemote->click(); });
    // The button must refuse with exactly one message, which the drop is then required to repeat
    // word for word.
    ASSERT_EQ(button.messages.size(), 1);
    const std::unique_ptr<QMimeData> data(remoteList()->dragData());
    // The drop goes on the local folder list rather than the file list; both belong to the local
    // pane and must refuse the same way.
    const Run dropped = run([&] { EXPECT_TRUE(dropOn(form->DirectoryListBox1, *data)); });
    EXPECT_EQ(dropped.messages, button.messages);
    EXPECT_EQ(dropped.lines, button.lines);
    // Neither run may leave any entry, hidden or system ones included, in the local folder.
    EXPECT_EQ(QDir(localDir()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{});
}

TEST_F(DropTest, ADropIsRefusedUnlessItIsThisWindowsSelectionWhileConnected) {
    writeFile(local("a.txt"), "a");
    writeFile(local("b.txt"), "b");
    writeFile(remote("r.txt"), "r");
    // The local pane is pointed at the test's local folder so its file list shows a.txt and b.txt
    // before any case runs.
    form->DirectoryListBox1->setDirectory(localDir());
    RemoteFileList stranger;  // another window's remote list
    stranger.addItem("r.txt");
    // Selected so its drag data really names r.txt; the window must still refuse it because the
    // list is not its own.
    stranger.item(0)->setSelected(true);

    // Builds data in the lists' own MIME format, one path per line, to forge drags no list made;
    // the caller owns the returned object.
    const auto pathsData = [](const QStringList& paths) {
        auto* data = new QMimeData;
        data->setData(wf::kFileListMimeType, paths.join('\n').toUtf8());
        return data;
    };
    struct Case {
        const char* name;
        bool connected;
        std::function<QMimeData*()> data;
        QAbstractItemView* target;
    };
    // Order matters: a case only connects, never disconnects, so the one unconnected case must
    // come first and every later case runs connected.
    const Case cases[] = {
        {"UploadWhileNotConnected", false,
         [&] {
             clickItem(form->FileListBox1, "a.txt");
             return form->FileListBox1->dragData();
         },
         form->LbFileRemote},
        {"LocalFilesOnTheLocalPane", true,
         [&] {
             clickItem(form->FileListBox1, "a.txt");
             return form->FileListBox1->dragData();
         },
         form->DirectoryListBox1},
        {"RemoteFilesOnTheRemotePane", true,
         [&] {
             clickItem(form->LbFileRemote, "r.txt");
             return remoteList()->dragData();
         },
         form->LbDirRemote},
        {"LocalPathsThatAreNotTheSelection", true,
         [&] {
             clickItem(form->FileListBox1, "a.txt");
             // a.txt is selected but the data names b.txt, so the data does not match the
             // selection.
             return pathsData({local("b.txt")});
         },
         form->LbFileRemote},
        {"LocalPathsOfAnotherFolder", true,
         [&] {
             clickItem(form->FileListBox1, "a.txt");
             // Same file name as the selection but under another folder, so the full path must
             // match, not just the name.
             return pathsData({tmp_.filePath("app/a.txt")});
         },
         form->LbFileRemote},
        {"RemoteNamesOfAnotherWindow", true,
         [&] {
             clickItem(form->LbFileRemote, "r.txt");
             return stranger.dragData();
         },
         form->FileListBox1},
        {"FileUrlsFromElsewhere", true,
         [&] {
             auto* data = new QMimeData;
             // Plain file URLs, as another program would drag, not the lists' own format.
             data->setUrls({QUrl::fromLocalFile(local("a.txt"))});
             return data;
         },
         form->LbFileRemote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.connected && !form->NMFTP1->isConnected()) connectToServer();
        const std::unique_ptr<QMimeData> data(c.data());
        ASSERT_TRUE(data);
        seen.clear();
        // A refusal must be silent and leave no file on either side, as the checks below require.
        EXPECT_FALSE(dropOn(c.target, *data));
        EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
        EXPECT_FALSE(QFileInfo::exists(remote("a.txt")));
        EXPECT_FALSE(QFileInfo::exists(remote("b.txt")));
        EXPECT_FALSE(QFileInfo::exists(local("r.txt")));
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
}

// --- keys ---

class KeyTest : public WindowTest {
  protected:
    void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Focus is set first because the keys act on the pane that has the focus, not only on the
        // widget that receives the event.
        w->setFocus();
        // Callers pass keys as int, as the initializer list in the first test yields them.
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
    }
    std::vector<PromptEvent> asked(PromptEvent::Type type) const { return prompter.eventsOf(type); }
};

TEST_F(KeyTest, RemotePaneKeysDoNothingWhileNotConnected) {
    // Each key goes to both remote lists; nothing may prompt or log while there is no connection.
    for (int key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F2, Qt::Key_F5}) {
        SCOPED_TRACE(key);
        press(form->LbFileRemote, key);
        press(form->LbDirRemote, key);
    }
    EXPECT_TRUE(prompter.events().empty());
    EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
}

TEST_F(KeyTest, EachKeyDoesWhatItsButtonDoesInThePaneThatHasTheFocus) {
    for (const char* name : {"l1.txt", "l2.txt"}) writeFile(local(name), name);
    ASSERT_TRUE(QDir(localDir()).mkdir("lsub"));
    for (const char* name : {"r1.txt", "r2.txt"}) writeFile(remote(name), name);
    ASSERT_TRUE(QDir(server->root()).mkdir("rsub"));
    connectToServer();
    // Captured before the cases run, since Enter and Backspace below change the local folder.
    const QString localRoot = form->DirectoryListBox1->directory();

    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    // Cases share state and run in order: r3.txt and l3.txt made by the F5 cases are deleted by
    // the Delete cases, and r2/l2 renamed later.
    const Case cases[] = {
        {"EnterOnARemoteFolder",
         [&] {
             clickItem(form->LbDirRemote, "rsub");
             press(form->LbDirRemote, Qt::Key_Return);
         },
         [&] { EXPECT_EQ(form->EditCurrentDir->text(), "/rsub"); }},
        {"BackspaceInTheRemotePane", [&] { press(form->LbFileRemote, Qt::Key_Backspace); },
         [&] {
             EXPECT_EQ(form->EditCurrentDir->text(), "/");
             // seenAt gives a non-negative index when the line was logged; the space before the
             // closing quote is how changeDirectoryLine writes it.
             EXPECT_GE(seenAt("Changing Directory to \".. \""), 0);
         }},
        {"EnterOnALocalFolder",
         [&] {
             clickItem(form->DirectoryListBox1, "lsub");
             // The keypad Enter, with its modifier, is tested here while the remote case used
             // Return, so both keys are covered.
             press(form->DirectoryListBox1, Qt::Key_Enter, Qt::KeypadModifier);
         },
         [&] { EXPECT_EQ(form->DirectoryListBox1->directory(), localRoot + "/lsub"); }},
        {"BackspaceInTheLocalPane", [&] { press(form->FileListBox1, Qt::Key_Backspace); },
         [&] { EXPECT_EQ(form->DirectoryListBox1->directory(), localRoot); }},
        {"F5InTheRemotePane",
         [&] {
             writeFile(remote("r3.txt"), "new");
             press(form->LbDirRemote, Qt::Key_F5);
         },
         [&] { EXPECT_TRUE(items(form->LbFileRemote).contains("r3.txt")); }},
        {"F5InTheLocalPane",
         [&] {
             writeFile(local("l3.txt"), "new");
             // F5 is pressed on the filter box, which counts as part of the local pane.
             press(form->FilterComboBox1, Qt::Key_F5);
         },
         [&] { EXPECT_TRUE(form->FileListBox1->fileNames().contains("l3.txt")); }},
        {"DeleteInTheRemoteFileList",
         [&] {
             clickItem(form->LbFileRemote, "r3.txt");
             prompter.answer(wf::Answer::Yes);
             press(form->LbFileRemote, Qt::Key_Delete);
         },
         [&] {
             EXPECT_EQ(prompter.messages(), QStringList{"Delete File \"r3.txt\"?"});
             EXPECT_FALSE(QFileInfo::exists(remote("r3.txt")));
         }},
        {"DeleteInTheLocalFileList",
         [&] {
             clickItem(form->FileListBox1, "l3.txt");
             prompter.answer(wf::Answer::Yes);
             press(form->FileListBox1, Qt::Key_Delete);
         },
         [&] {
             EXPECT_EQ(prompter.messages(), QStringList{"Delete File \"l3.txt\"?"});
             EXPECT_FALSE(QFileInfo::exists(local("l3.txt")));
         }},
        {"DeleteActsOnAFileChosenWithTheArrowKeys",
         [&] {
             form->btnRefreshLocal->click();  // the open folder is highlighted again
             form->FileListBox1->setFocus();
             // The row is made current without a click, as arrow keys would, so Delete must act on
             // the current row rather than a clicked item.
             form->FileListBox1->setCurrentRow(
                 static_cast<int>(form->FileListBox1->fileNames().indexOf("l1.txt")));
             // Answering No must leave l1.txt in place, which the check confirms.
             prompter.answer(wf::Answer::No);
             press(form->FileListBox1, Qt::Key_Delete);
         },
         [&] {
             EXPECT_EQ(prompter.messages(), QStringList{"Delete File \"l1.txt\"?"});
             EXPECT_TRUE(QFileInfo::exists(local("l1.txt")));
         }},
        {"F2InTheRemoteFileList",
         [&] {
             clickItem(form->LbFileRemote, "r2.txt");
             prompter.input("r9.txt");
             press(form->LbFileRemote, Qt::Key_F2);
         },
         [&] {
             ASSERT_EQ(asked(PromptEvent::Type::Input).size(), 1u);
             EXPECT_EQ(asked(PromptEvent::Type::Input)[0].text, "New name for \"r2.txt\"?");
             // r9.txt holding r2.txt's contents shows a rename, not a new file.
             EXPECT_EQ(readAll(remote("r9.txt")), "r2.txt");
         }},
        {"F2InTheLocalFileList",
         [&] {
             clickItem(form->FileListBox1, "l2.txt");
             prompter.input("l9.txt");
             press(form->FileListBox1, Qt::Key_F2);
         },
         [&] {
             ASSERT_EQ(asked(PromptEvent::Type::Input).size(), 1u);
             // The leading space in this prompt text is part of what the local rename shows.
             EXPECT_EQ(asked(PromptEvent::Type::Input)[0].text, " New name for file \"l2.txt\"");
             EXPECT_EQ(readAll(local("l9.txt")), "l2.txt");
         }},
        {"F2OnARemoteFolder",
         [&] {
             clickItem(form->LbDirRemote, "rsub");
             press(form->LbDirRemote, Qt::Key_F2);
         },
         [&] { EXPECT_EQ(prompter.messages(), QStringList{"Cannot rename directory"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        seen.clear();
        c.act();
        c.check();
        // Every scripted answer must be consumed, so a key that never reached its prompt fails
        // here.
        EXPECT_TRUE(prompter.scriptUsedUp());
    }
}

// Takes the access-key events of the buttons it watches, so that none is acted on.
class ShortcutCatcher : public QObject {
  public:
    QStringList caught;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only shortcut events are taken; returning true keeps the button from acting on them, so
        // no connect or quit happens during the test.
        if (event->type() != QEvent::Shortcut) return false;
        caught << watched->objectName();
        return true;
    }
};

TEST_F(KeyTest, AccessKeysOfTheCommandBarStayWhereverTheFocusIs) {
    form->activateWindow();
    // Shortcuts are delivered only to an active window, so the test waits for activation before
    // pressing any key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ShortcutCatcher catcher;
    form->BtnConnect->installEventFilter(&catcher);
    form->btnQuit->installEventFilter(&catcher);
    for (QWidget* focus : std::initializer_list<QWidget*>{
             form->DirectoryListBox1, form->FileListBox1, form->LbDirRemote, form->LbFileRemote}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        catcher.caught.clear();
        press(focus, Qt::Key_C, Qt::AltModifier);
        press(focus, Qt::Key_Q, Qt::AltModifier);
        // For each focused list, Alt+C and Alt+Q must each reach their button once, in that order.
        EXPECT_EQ(catcher.caught, (QStringList{"BtnConnect", "btnQuit"}));
    }
}

}  // namespace
}  // namespace sorxfer::test
