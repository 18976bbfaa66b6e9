// The linked file controls over real folder trees: folder list entries and highlight, click and
// double-click, filters, file list selection and drag data, the drive box.
#include "platform/ui/FileControls.h"

#include "platform/Drives.h"
#include "platform/Error.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace wf;

// Readable failure messages for Qt strings.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The entries a folder list must show for open below root: root, each folder down, then subs.
QStringList expectedChain(const QString& root, const QString& open) {
    // For a root of "/" and open "/tmp/x/site", below becomes "tmp/x/site" and the loop adds
    // "/tmp", "/tmp/x" and "/tmp/x/site" after "/". When open equals root, below is empty and only
    // the root is returned.
    QStringList paths{root};
    // Skips the root and the separator after it. A root of "/" already ends in its separator, so
    // only one character is skipped there.
    const QString below = open.mid(root == "/" ? 1 : root.size() + 1);
    QString path = root;
    for (const QString& name : below.split('/', Qt::SkipEmptyParts)) {
        // Keeps "/" from turning into "//name" on the first step down from a root of "/".
        path = (path == "/" ? "/" : path + "/") + name;
        paths << path;
    }
    return paths;
}

// Collects the full path of each row in display order, so a comparison with an expected list
// checks both the contents and the order.
QStringList entryPaths(const DirectoryListBox& list) {
    QStringList paths;
    for (int i = 0; i < list.count(); ++i) paths << list.entryPath(i);
    return paths;
}

// Returns the item's rectangle centre in viewport coordinates, which is where the QTest mouse
// calls below aim.
QPoint centreOf(QListWidget& list, int row) {
    return list.visualItemRect(list.item(row)).center();
}

// The event goes to the viewport, because a QListWidget takes mouse input through its viewport and
// not through itself.
void click(QListWidget& list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, centreOf(list, row));
}

void doubleClick(QListWidget& list, int row) {
    // A real double-click: press and release, then the double-click press and its release.
    const QPoint at = centreOf(list, row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Gives -1 when no row carries the path.
int rowOf(const DirectoryListBox& list, const QString& path) {
    for (int i = 0; i < list.count(); ++i)
        if (list.entryPath(i) == path) return i;
    return -1;
}

// A small web site: folders in mixed case, files of several kinds, hidden entries.
class FileControlsTest : public ::testing::Test {
protected:
    // The folder sub.htm has a name that a *.htm mask would match, and .git and .hidden.html are
    // hidden. The filter tests expect none of these in the file list, and readme has no extension
    // at all.
    void SetUp() override {
        for (const char* d : {"site/img", "site/css", "site/Docs", "site/.git", "site/sub.htm"})
            tmp.mkdir(d);
        for (const char* f : {"index.html", "about.htm", "Page.HTM", "style.css", "Unit1.pas",
                              "Proj.dpr", "readme", ".hidden.html", "notes.shtml"})
            tmp.write(std::string("site/") + f, "x");
        tmp.write("site/img/logo.gif", "x");
        // The absolute path of the site folder, without a trailing separator, which every expected
        // path below is built on.
        site = q(tmp / "site");
    }

    wf::test::TempDir tmp;
    QString site;
};

}  // namespace

TEST_F(FileControlsTest, FolderListRunsFromTheDriveRootDownThenSortedSubFolders) {
    DirectoryListBox dirs;
    dirs.setDirectory(site + "/");  // a trailing separator is dropped
    EXPECT_EQ(dirs.directory(), site);

    // The expected list starts with the chain from the drive root down to site. Sub folders follow
    // it, each one level deeper.
    QStringList expected = expectedChain(dirs.driveRoot(), site);
    // The open folder is the last entry of the chain.
    const int openRow = static_cast<int>(expected.size()) - 1;
    // Sorted without regard to case: a plain byte order would put "Docs" before "css". The hidden
    // .git folder is not listed.
    expected << site + "/css" << site + "/Docs" << site + "/img" << site + "/sub.htm";
    EXPECT_EQ(entryPaths(dirs), expected);
    // The root row shows its full path, while every row below it shows only its own name.
    EXPECT_EQ(dirs.item(0)->text(), dirs.driveRoot());
    EXPECT_EQ(dirs.item(openRow)->text(), "site");
    EXPECT_EQ(dirs.item(openRow + 1)->text(), "css");
    EXPECT_EQ(dirs.openIndex(), openRow);
    EXPECT_EQ(dirs.highlightedIndex(), openRow);
    EXPECT_EQ(dirs.highlightedPath(), site);
    // Chain entry i sits at level i, so the root is at level 0. Every sub folder, css through
    // sub.htm at openRow + 4, shares the level one below the open folder.
    for (int i = 0; i <= openRow; ++i) EXPECT_EQ(dirs.entryLevel(i), i);
    EXPECT_EQ(dirs.entryLevel(openRow + 1), openRow + 1);
    EXPECT_EQ(dirs.entryLevel(openRow + 4), openRow + 1);
}

TEST_F(FileControlsTest, FolderListAtTheDriveRootShowsItsFoldersOnly) {
    DirectoryListBox dirs;
    dirs.setDirectory("/");
    EXPECT_EQ(dirs.directory(), "/");
    EXPECT_EQ(dirs.driveRoot(), "/");
    EXPECT_EQ(dirs.openIndex(), 0);
    // Assumes the file system root holds at least one folder. Row 1 is then a folder directly
    // under "/", with a single slash, such as "/tmp".
    ASSERT_GT(dirs.count(), 1);
    EXPECT_EQ(dirs.entryLevel(1), 1);
    EXPECT_EQ(dirs.entryPath(1).count('/'), 1);
}

TEST_F(FileControlsTest, OpenFolderIsHighlightedAfterEveryReread) {
    DirectoryListBox dirs;
    dirs.setDirectory(site);
    dirs.show();
    // A click only moves the highlight. The reread below puts it back on the open folder.
    click(dirs, rowOf(dirs, site + "/img"));
    EXPECT_EQ(dirs.highlightedPath(), site + "/img");

    tmp.mkdir("site/Beta");
    dirs.reread();
    EXPECT_EQ(dirs.highlightedPath(), site);
    // "Beta" sorts between "Docs"... no, directly before "css", because b comes before c when case
    // is ignored.
    EXPECT_EQ(rowOf(dirs, site + "/Beta"), rowOf(dirs, site + "/css") - 1);  // sorted in

    // A cleared highlight reports an empty path and index -1 until the next reread restores it.
    dirs.clearHighlight();
    EXPECT_EQ(dirs.highlightedPath(), QString());
    EXPECT_EQ(dirs.highlightedIndex(), -1);
    dirs.reread();
    EXPECT_EQ(dirs.highlightedIndex(), dirs.openIndex());
}

TEST_F(FileControlsTest, ClickHighlightsAndDoubleClickOpens) {
    DirectoryListBox dirs;
    dirs.setDirectory(site);
    dirs.show();
    QSignalSpy changed(&dirs, &DirectoryListBox::directoryChanged);
    QSignalSpy clicked(&dirs, &DirectoryListBox::entryClicked);

    // A single click highlights the row and raises entryClicked, but leaves the open folder and
    // directoryChanged alone.
    click(dirs, rowOf(dirs, site + "/Docs"));
    EXPECT_EQ(dirs.directory(), site);
    EXPECT_EQ(dirs.highlightedPath(), site + "/Docs");
    EXPECT_FALSE(clicked.isEmpty());
    EXPECT_TRUE(changed.isEmpty());

    doubleClick(dirs, rowOf(dirs, site + "/img"));
    EXPECT_EQ(dirs.directory(), site + "/img");
    ASSERT_FALSE(changed.isEmpty());
    // The signal's first argument is the newly opened folder's path.
    EXPECT_EQ(changed.last().at(0).toString(), site + "/img");
    EXPECT_EQ(dirs.highlightedPath(), site + "/img");

    // Double-clicking an entry above goes back up.
    doubleClick(dirs, dirs.openIndex() - 1);
    EXPECT_EQ(dirs.directory(), site);
}

TEST_F(FileControlsTest, EnterOpensTheHighlightedFolder) {
    DirectoryListBox dirs;
    dirs.setDirectory(site);
    dirs.show();
    click(dirs, rowOf(dirs, site + "/css"));
    // Return opens the highlighted row, not the folder that is already open.
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(dirs.directory(), site + "/css");
}

TEST_F(FileControlsTest, FolderThatCannotBeOpenedIsRefusedAndTheListKept) {
    DirectoryListBox dirs;
    dirs.setDirectory(site);
    const QStringList before = entryPaths(dirs);
    // Each case gives a path and the reason expected in the error text. An empty path yields
    // "Cannot open folder : No such file or directory".
    const std::pair<QString, QString> cases[] = {
        {site + "/missing", "No such file or directory"},
        {site + "/index.html", "Not a directory"},
        {QString(), "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            dirs.setDirectory(path);
            // Reached only when setDirectory did not throw.
            ADD_FAILURE() << path.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Cannot open folder " + path + ": " + reason);
        }
        // After each failure the open folder and every listed row are unchanged.
        EXPECT_EQ(dirs.directory(), site);
        EXPECT_EQ(entryPaths(dirs), before);
    }
}

TEST_F(FileControlsTest, DoubleClickOnAVanishedFolderShowsTheErrorAndStays) {
    // Created before the list, so the error from the double-click reaches this script as a message
    // box instead of a thrown Error.
    ScriptedPrompter script;
    DirectoryListBox dirs;
    dirs.setDirectory(site);
    dirs.show();
    // The css row is still listed, since the list is not reread, but the folder behind it is gone.
    std::filesystem::remove(tmp / "site/css");
    doubleClick(dirs, rowOf(dirs, site + "/css"));
    EXPECT_EQ(dirs.directory(), site);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.events()[0].kind, MsgKind::Error);
    EXPECT_EQ(script.messages()[0], "Cannot open folder " + site + "/css: No such file or directory");
}

TEST_F(FileControlsTest, RereadOfAVanishedFolderOpensTheNearestOneAbove) {
    DirectoryListBox dirs;
    tmp.mkdir("site/img/deep/deeper");
    dirs.setDirectory(site + "/img/deep/deeper");
    // The spy is attached after the first setDirectory, so only the change caused by the reread is
    // counted.
    QSignalSpy changed(&dirs, &DirectoryListBox::directoryChanged);
    // Removes both deep and deeper, so the nearest existing folder above the open one is img.
    std::filesystem::remove_all(tmp / "site/img/deep");
    dirs.reread();
    EXPECT_EQ(dirs.directory(), site + "/img");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].at(0).toString(), site + "/img");
    EXPECT_EQ(dirs.highlightedPath(), site + "/img");
}

TEST_F(FileControlsTest, FiltersMatchWithoutRegardToCaseAndTheShortExtensionRule) {
    DirectoryListBox dirs;
    FilterComboBox filter;
    FileListBox files;
    // Each entry pairs a caption with its mask. Masks may hold several patterns separated by ";",
    // as the Delphi entry does.
    filter.setFilters({{"All files (*.*)", "*.*"},
                       {"html files (*.html, *.htm)", "*.htm"},
                       {"JavaScript files (*.js)", "*.js"},
                       {"Perl files (*.pl)", "*.pl"},
                       {"Delphi files (*.pas,  *.dpr)", "*.pas;*.dpr"}});
    dirs.setDirectory(site);
    // The folder list, filter and file list are linked without a drive box.
    linkFileControls(nullptr, &dirs, &filter, &files);

    // With *.htm, Page.HTM matches despite its case and index.html matches by its longer
    // extension, but notes.shtml does not. *.* also matches readme, which has no extension. *.js
    // matches nothing. Names are sorted without regard to case, and sub.htm and the hidden files
    // never appear.
    const std::pair<int, QStringList> cases[] = {
        {0, {"about.htm", "index.html", "notes.shtml", "Page.HTM", "Proj.dpr", "readme",
             "style.css", "Unit1.pas"}},
        {1, {"about.htm", "index.html", "Page.HTM"}},
        {2, {}},
        {4, {"Proj.dpr", "Unit1.pas"}},
    };
    for (const auto& [index, names] : cases) {
        filter.setCurrentIndex(index);
        // Once linked, the file list takes on whatever mask the filter box holds.
        EXPECT_EQ(files.mask(), filter.mask());
        EXPECT_EQ(files.fileNames(), names) << index;
    }
}

TEST_F(FileControlsTest, FilterStartsWithAllFilesAndSignalsEachChoice) {
    FilterComboBox filter;
    // A new filter box holds one entry, All files, before any setFilters call.
    EXPECT_EQ(filter.count(), 1);
    EXPECT_EQ(filter.currentText(), "All files (*.*)");
    EXPECT_EQ(filter.mask(), "*.*");
    filter.setFilters({{"All files (*.*)", "*.*"},
                       {"HTML Files (*.html;*.htm)", "*.html;*.htm"},
                       {"Graphics Files", "*.jpg;*.gif;*.png"}});
    // The spy starts after setFilters, so only the one choice below is counted. Its argument is
    // the mask, not the caption.
    QSignalSpy masks(&filter, &FilterComboBox::maskChanged);
    filter.setCurrentIndex(2);
    ASSERT_EQ(masks.size(), 1);
    EXPECT_EQ(masks[0].at(0).toString(), "*.jpg;*.gif;*.png");
}

TEST_F(FileControlsTest, FolderListDrivesTheFileList) {
    DirectoryListBox dirs;
    FileListBox files;
    dirs.setDirectory(site);
    linkFileControls(nullptr, &dirs, nullptr, &files);
    // Linking copies the folder list's open folder into the file list at once. Later opens reach
    // it too, as the double-click shows.
    EXPECT_EQ(files.directory(), site);
    dirs.show();
    doubleClick(dirs, rowOf(dirs, site + "/img"));
    EXPECT_EQ(files.directory(), site + "/img");
    EXPECT_EQ(files.fileNames(), QStringList{"logo.gif"});
}

TEST_F(FileControlsTest, SingleSelectionKeepsOneFile) {
    FileListBox files;
    files.setDirectory(site);
    files.show();
    // Nothing is selected after loading, so both name and path are empty.
    EXPECT_EQ(files.fileName(), QString());
    EXPECT_EQ(files.selectedPath(), QString());
    click(files, 1);
    // In single selection a Ctrl-click replaces the earlier choice instead of adding to it.
    click(files, 3, Qt::ControlModifier);
    EXPECT_EQ(files.selectedFileNames(), QStringList{files.item(3)->text()});
    EXPECT_EQ(files.fileName(), files.item(3)->text());
    EXPECT_EQ(files.selectedPath(), site + "/" + files.item(3)->text());
}

TEST_F(FileControlsTest, MultipleSelectionGivesEveryChosenFileInListOrder) {
    FileListBox files;
    // Multiple selection is switched on before the folder is read.
    files.setMultiSelect(true);
    files.setDirectory(site);
    files.show();
    QSignalSpy clicked(&files, &FileListBox::fileClicked);
    click(files, 4);
    click(files, 0, Qt::ControlModifier);
    click(files, 2, Qt::ControlModifier);
    EXPECT_FALSE(clicked.isEmpty());
    const QStringList all = files.fileNames();
    // The rows were clicked as 4, 0, 2, but the names come back in list order.
    EXPECT_EQ(files.selectedFileNames(), (QStringList{all[0], all[2], all[4]}));
    EXPECT_EQ(files.selectedPaths(),
              (QStringList{site + "/" + all[0], site + "/" + all[2], site + "/" + all[4]}));
    EXPECT_EQ(files.fileName(), all[2]);  // the one clicked last

    files.clearSelection();
    EXPECT_TRUE(files.selectedFileNames().isEmpty());
    EXPECT_EQ(files.fileName(), QString());
}

TEST_F(FileControlsTest, RereadListsNewFilesAndClearsTheSelection) {
    FileListBox files;
    files.setDirectory(site);
    files.show();
    click(files, 0);
    ASSERT_FALSE(files.fileName().isEmpty());
    // "aaa.txt" sorts ahead of every other name in the site folder, so it becomes the first row
    // after the reread.
    tmp.write("site/aaa.txt", "x");
    std::filesystem::remove(tmp / "site/style.css");
    files.reread();
    EXPECT_EQ(files.fileNames().front(), "aaa.txt");
    EXPECT_FALSE(files.fileNames().contains("style.css"));
    // The reread drops the selection made before it.
    EXPECT_EQ(files.fileName(), QString());
}

TEST_F(FileControlsTest, DoubleClickOnAFileIsSignalled) {
    FileListBox files;
    files.setDirectory(site);
    files.show();
    QSignalSpy doubled(&files, &FileListBox::fileDoubleClicked);
    doubleClick(files, 1);
    ASSERT_FALSE(doubled.isEmpty());
    EXPECT_EQ(files.fileName(), files.item(1)->text());
}

TEST_F(FileControlsTest, DragCarriesTheFileAsLocalUrlAndOurOwnFormat) {
    FileListBox files;
    files.setDirectory(site);
    files.show();
    // With nothing selected there is nothing to drag.
    EXPECT_EQ(files.dragData(), nullptr);
    const int row = static_cast<int>(files.fileNames().indexOf("index.html"));
    click(files, row);
    // The test owns the returned data and frees it when the scope ends.
    std::unique_ptr<QMimeData> data(files.dragData());
    ASSERT_TRUE(data);
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls()[0], QUrl::fromLocalFile(site + "/index.html"));
    EXPECT_TRUE(data->hasFormat(kFileListMimeType));
    EXPECT_EQ(fileListPaths(data.get()), QStringList{site + "/index.html"});

    // Data holding only a local file URL, without the file list's own format, gives no paths.
    QMimeData foreign;
    foreign.setUrls({QUrl::fromLocalFile(site + "/index.html")});
    EXPECT_TRUE(fileListPaths(&foreign).isEmpty());
}

// The list is never shown, because QTest::keyClick delivers straight to the widget.
TEST_F(FileControlsTest, KeysTypedInTheFileListAreSignalled) {
    FileListBox files;
    files.setDirectory(site);
    QSignalSpy typed(&files, &FileListBox::keyTyped);
    QTest::keyClick(&files, Qt::Key_L);
    QTest::keyClick(&files, Qt::Key_Down);
    // Only the printable key is signalled, as a lower-case "l" since no Shift is held. The Down
    // arrow raises nothing.
    ASSERT_EQ(typed.size(), 1);
    EXPECT_EQ(typed[0].at(0).toString(), "l");
}

TEST(DriveComboBox, ListsTheRootFirstAndNoSystemMounts) {
    DriveComboBox drive;
    const QStringList drives = drive.drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front(), "/");
    EXPECT_EQ(drive.drive(), "/");
    // No listed root may be a system mount or lie below one. "/proc/x" fails just as "/proc" does,
    // but a name such as "/process" would pass.
    for (const QString& root : drives) {
        for (const char* system : {"/proc", "/sys", "/dev", "/run/user"})
            EXPECT_FALSE(root == system || root.startsWith(QString(system) + "/"))
                << root.toStdString();
    }
    EXPECT_EQ(drives, mountedDriveRoots());
}

TEST_F(FileControlsTest, DriveBoxMovesTheFolderListAndFollowsIt) {
    DriveComboBox drive;
    DirectoryListBox dirs;
    FileListBox files;
    dirs.setDirectory(site);
    linkFileControls(&drive, &dirs, nullptr, &files);
    // After linking, the box shows the drive that holds the folder list's open folder.
    EXPECT_EQ(drive.drive(), dirs.driveRoot());

    // A drive the box is sent to moves the folder list (and the file list) to its root.
    QSignalSpy changed(&drive, &DriveComboBox::driveChanged);
    // The drive is set to a plain folder, and the folder list, file list and box all move to it
    // with a single driveChanged.
    drive.setDrive(site + "/img");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(dirs.directory(), site + "/img");
    EXPECT_EQ(files.directory(), site + "/img");
    EXPECT_EQ(drive.drive(), site + "/img");

    // The user picks the root.
    const int rootIndex = drive.findData("/");
    drive.setCurrentIndex(rootIndex);
    // A user's choice is simulated by setting the index and then raising activated by hand.
    // QComboBox raises activated only for user interaction, not for setCurrentIndex.
    emit drive.activated(rootIndex);
    EXPECT_EQ(dirs.directory(), "/");
    EXPECT_EQ(dirs.entryPath(0), "/");

    // The folder list moved elsewhere: the box shows that folder's drive, without moving it.
    dirs.setDirectory(site);
    std::vector<std::string> roots;
    for (const QString& r : drive.drives()) roots.push_back(r.toStdString());
    // Moving the folder list makes the box show the drive root that driveRootOf picks for site
    // among the listed drives. The folder list itself stays put.
    EXPECT_EQ(drive.drive(), q(driveRootOf(site.toStdString(), roots)));
    EXPECT_EQ(dirs.directory(), site);
}

TEST_F(FileControlsTest, UnreadableDriveLeavesEverythingWhereItWas) {
    ScriptedPrompter script;
    DriveComboBox drive;
    DirectoryListBox dirs;
    dirs.setDirectory(site);
    // Linked without a file list.
    linkFileControls(&drive, &dirs, nullptr, nullptr);
    const QString before = drive.drive();
    // The folder does not exist, so the attempt fails with a message and changes nothing.
    drive.setDrive(site + "/gone");
    EXPECT_EQ(dirs.directory(), site);
    EXPECT_EQ(drive.drive(), before);
    // The failed path is not added to the list of drives.
    EXPECT_FALSE(drive.drives().contains(site + "/gone"));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0], "Cannot open folder " + site + "/gone: No such file or directory");
}
