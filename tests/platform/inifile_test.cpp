// INI files by the profile rules: lookups, layout kept on rewrite, line ends, failures.
#include "platform/IniFile.h"

#include "platform/Error.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace wf;
using wf::test::readBytes;

namespace {

// A settings file as people leave them: comments, junk, odd blanks, a key twice.
const std::string kMessy =
    "; wrenfold settings\r\n"
    "junk before any section\r\n"
    "orphan=ignored\r\n"
    "\r\n"
    "[Directory]\r\n"
    "  DirectoryListBox =  /home/me/site \t\r\n"
    "this line is junk\r\n"
    "DirectoryListBox=/second/ignored\r\n"
    "\r\n"
    "; tag lists follow\r\n"
    "  [ TagLists ]  \r\n"
    "TagList1=<B>..</B>\r\n"
    "TagList2=\r\n"
    "[broken header\r\n"
    "[DandDAudio]\r\n"
    "ItemIndex=2\r\n";

// Each test gets a fresh temporary folder. file() writes the given bytes under a name there and
// returns the path.
class IniFileTest : public ::testing::Test {
protected:
    std::string file(const std::string& bytes, const std::string& name = "wrenfold.ini") {
        return tmp.write(name, bytes);
    }
    wf::test::TempDir tmp;
};

}  // namespace

TEST_F(IniFileTest, ReadsGoodKeysAroundJunk) {
    IniFile ini(file(kMessy));
    // Blanks and tabs around the key and the value are dropped. Only the first of two
    // DirectoryListBox lines counts.
    EXPECT_EQ(ini.readString("Directory", "DirectoryListBox"), "/home/me/site");
    EXPECT_EQ(ini.readString("TagLists", "TagList1"), "<B>..</B>");
    // A key with an empty value is present, so it reads as "" rather than the default.
    EXPECT_EQ(ini.readString("TagLists", "TagList2", "default"), "");
    EXPECT_EQ(ini.readInteger("DandDAudio", "ItemIndex", 1), 2);
    // Lines outside any section and a header without "]" give nothing.
    EXPECT_EQ(ini.readString("", "orphan", "none"), "none");
    EXPECT_FALSE(ini.sectionExists("broken header"));
    // A line without '=' is not a key, so its text cannot be looked up as one.
    EXPECT_EQ(ini.readString("Directory", "this line is junk", "none"), "none");
}

TEST_F(IniFileTest, NamesCompareWithoutRegardToCase) {
    IniFile ini(file(kMessy));
    EXPECT_EQ(ini.readString("DIRECTORY", "directorylistbox"), "/home/me/site");
    EXPECT_EQ(ini.readString("taglists", "TAGLIST1"), "<B>..</B>");
    EXPECT_TRUE(ini.sectionExists("dandDaudio"));
    // Blanks around section and key names are ignored as well as case.
    EXPECT_TRUE(ini.keyExists(" Directory ", "DIRECTORYLISTBOX "));
    EXPECT_FALSE(ini.keyExists("Directory", "Other"));
}

TEST_F(IniFileTest, SectionsInFileOrderEachOnce) {
    // "[B]" repeats "b" and is not listed twice. "[]" is a section with an empty name.
    IniFile ini(file("[b]\nx=1\n[A]\n[c]\n[B]\ny=2\n[]\n"));
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"b", "A", "c", ""}));
    // The first of two sections of one name is the one that counts.
    EXPECT_EQ(ini.readString("B", "x"), "1");
    EXPECT_EQ(ini.readString("B", "y", "none"), "none");
}

// Opening a file that does not exist is no error. Every read returns its default.
TEST_F(IniFileTest, MissingFileReadsAsEmpty) {
    IniFile ini(tmp / "none.ini");
    EXPECT_EQ(ini.readString("S", "K", "dflt"), "dflt");
    EXPECT_EQ(ini.readInteger("S", "K", 3), 3);
    EXPECT_TRUE(ini.sections().empty());
}

TEST_F(IniFileTest, IntegerThatIsNotOneGivesTheDefault) {
    struct Case {
        const char* stored;
        int expected;
    };
    // Decimal with sign and blanks is read, and "$" or "0x" marks hex, so "$10" gives 16 and
    // "0x1f" gives 31. Trailing text, fractions, quotes and values beyond int give the default.
    const Case cases[] = {{"12", 12},   {"-4", -4},        {" 7 \t", 7}, {"$10", 16},
                          {"0x1f", 31}, {"abc", 99},       {"", 99},     {"12abc", 99},
                          {"1.0", 99},  {"99999999999", 99}, {"\"3\"", 99}};
    for (const Case& c : cases) {
        IniFile ini(file(std::string("[S]\r\nK=") + c.stored + "\r\n"));
        EXPECT_EQ(ini.readInteger("S", "K", 99), c.expected) << c.stored;
    }
}

TEST_F(IniFileTest, RewriteReplacesInPlaceAndKeepsEveryOtherLine) {
    const std::string path = file(kMessy);
    IniFile ini(path);
    // Names are matched without regard to case, but the line keeps its own indentation and key
    // spelling. Only the part after '=' is replaced, and the blanks around the old value go with
    // it.
    ini.writeString("directory", "DIRECTORYLISTBOX", "/tmp/new");
    ini.writeInteger("DandDAudio", "ItemIndex", 0);
    std::string expected = kMessy;
    expected.replace(expected.find("  DirectoryListBox =  /home/me/site \t"),
                     std::string("  DirectoryListBox =  /home/me/site \t").size(),
                     "  DirectoryListBox =/tmp/new");
    // 11 is the length of "ItemIndex=2". Every other line of the messy file must come back byte
    // for byte.
    expected.replace(expected.find("ItemIndex=2"), 11, "ItemIndex=0");
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(ini.readString("Directory", "DirectoryListBox"), "/tmp/new");
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSection) {
    const std::string path = file("[A]\r\nx=1\r\n; note\r\n\r\n; about B\r\n[B]\r\ny=2\r\n");
    // The new key goes straight after x=1. The comment and blank line that follow stay in place,
    // so "; about B" remains just before [B].
    IniFile(path).writeString("a", "z", "3");
    EXPECT_EQ(readBytes(path), "[A]\r\nx=1\r\nz=3\r\n; note\r\n\r\n; about B\r\n[B]\r\ny=2\r\n");
    IniFile(path).writeString("B", "w", "4");
    EXPECT_EQ(readBytes(path), "[A]\r\nx=1\r\nz=3\r\n; note\r\n\r\n; about B\r\n[B]\r\ny=2\r\nw=4\r\n");
}

TEST_F(IniFileTest, NewKeyInASectionWithoutKeysFollowsItsHeader) {
    // With no key in the section, the new key follows the header, before the blank line.
    const std::string path = file("[A]\n\n[B]\n");
    IniFile(path).writeString("A", "k", "v");
    EXPECT_EQ(readBytes(path), "[A]\nk=v\n\n[B]\n");
}

TEST_F(IniFileTest, NewSectionIsAppendedAfterABlankLine) {
    const std::string path = file("[A]\r\nx=1\r\n");
    // The new section is separated by one blank line and uses the file's CR LF.
    IniFile(path).writeString("Connect", "Host", "ftp.example.com");
    EXPECT_EQ(readBytes(path), "[A]\r\nx=1\r\n\r\n[Connect]\r\nHost=ftp.example.com\r\n");
}

TEST_F(IniFileTest, NewFileUsesCrLf) {
    const std::string path = tmp / "new.ini";
    IniFile ini(path);
    ini.writeString("CustomButton", "Caption1", "Bold");
    ini.writeString("CustomButton", "C1Open", "<B>");
    EXPECT_EQ(readBytes(path), "[CustomButton]\r\nCaption1=Bold\r\nC1Open=<B>\r\n");
}

TEST_F(IniFileTest, FilesWithCrOnlyOrLfOnlyLineEndsKeepThem) {
    // The line end is taken from the file, so CR-only and LF-only files get new lines in their own
    // style. The "a = 1" and junk lines are kept.
    for (const std::string eol : {"\r", "\n"}) {
        const std::string path =
            file("[S]" + eol + "a = 1" + eol + "junk" + eol + "[T]" + eol + "b=2" + eol);
        IniFile ini(path);
        EXPECT_EQ(ini.readString("S", "a"), "1");
        EXPECT_EQ(ini.readString("T", "b"), "2");
        EXPECT_EQ(ini.sections(), (std::vector<std::string>{"S", "T"}));
        ini.writeString("S", "c", "3");
        ini.writeString("U", "d", "4");
        EXPECT_EQ(readBytes(path), "[S]" + eol + "a = 1" + eol + "c=3" + eol + "junk" + eol + "[T]" +
                                       eol + "b=2" + eol + eol + "[U]" + eol + "d=4" + eol);
    }
}

TEST_F(IniFileTest, LastLineWithoutLineEndGetsOneBeforeANewLine) {
    // A last line without a line end gets one in the file's style before the new text. The second
    // file is CR LF, so CR LF is added.
    const std::string path = file("[S]\nk=1");
    IniFile(path).writeString("S", "m", "2");
    EXPECT_EQ(readBytes(path), "[S]\nk=1\nm=2\n");
    const std::string other = file("[S]\r\nk=1", "other.ini");
    IniFile(other).writeString("T", "m", "2");
    EXPECT_EQ(readBytes(other), "[S]\r\nk=1\r\n\r\n[T]\r\nm=2\r\n");
}

TEST_F(IniFileTest, ValuesAreBytesStoredAsGiven) {
    const std::string path = tmp / "bytes.ini";
    IniFile ini(path);
    // The quotes and the '=' inside the value are kept as plain bytes.
    const std::string ansi = "caf\xE9 \"quoted\" = x";
    ini.writeString("S", "ansi", ansi);
    ini.writeString("S", "utf8", "\xC3\xA9t\xC3\xA9");
    ini.writeString("S", "padded", "  v  ");
    EXPECT_EQ(ini.readString("S", "ansi"), ansi);
    EXPECT_EQ(ini.readString("S", "utf8"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(ini.readString("S", "padded"), "v");  // blanks around a value are dropped on reading
    EXPECT_EQ(readBytes(path),
              "[S]\r\nansi=" + ansi + "\r\nutf8=\xC3\xA9t\xC3\xA9\r\npadded=  v  \r\n");
}

TEST_F(IniFileTest, EmptySectionNameIsStoredAndReadConsistently) {
    const std::string path = tmp / "empty.ini";
    IniFile ini(path);
    // A key under the empty section name is written, read back and erased like any other.
    ini.writeString("", "Host", "h");
    EXPECT_EQ(ini.readString("", "Host"), "h");
    EXPECT_EQ(ini.sections(), std::vector<std::string>{""});
    ini.eraseSection("");
    EXPECT_TRUE(ini.sections().empty());
}

TEST_F(IniFileTest, EraseRemovesEverySectionOfThatNameAndKeepsTheRest) {
    const std::string path =
        file("; top\r\n[site]\r\nHost=a\r\n; site note\r\n[Other]\r\nx=1\r\n[SITE]\r\nHost=b\r\n");
    IniFile ini(path);
    ini.eraseSection("Site");
    EXPECT_EQ(readBytes(path), "; top\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(ini.sections(), std::vector<std::string>{"Other"});
}

TEST_F(IniFileTest, EraseOfAMissingSectionWritesNothing) {
    const std::string path = file("[A]\nx=1");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    IniFile(path).eraseSection("nothere");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // An unchanged inode shows that the file was not rewritten. A missing file is not created by
    // an erase either.
    EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
    EXPECT_EQ(readBytes(path), "[A]\nx=1");
    IniFile missing(tmp / "missing.ini");
    missing.eraseSection("A");
    EXPECT_FALSE(std::filesystem::exists(missing.path()));
}

TEST_F(IniFileTest, FailedWriteNamesTheFullPathAndTheSystemsReason) {
    tmp.write("plainfile", "x");
    const std::string readOnly = file("[S]\nK=1\n", "readonly.ini");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);  // refused for root too
    const std::pair<std::string, const char*> cases[] = {
        {tmp / "no/such/folder/ftpcon.ini", "No such file or directory"},
        {tmp / "plainfile/ftpcon.ini", "Not a directory"},
        {tmp.mkdir("adir"), "Is a directory"},
        {readOnly, "Permission denied"}};
    for (const auto& [path, reason] : cases) {
        IniFile ini(path);
        try {
            ini.writeString("S", "K", "V");
            ADD_FAILURE() << "write to " << path << " succeeded";
        } catch (const Error& e) {
            // The message is "Unable to write to", then the path, a line break, and the system's
            // reason ending in a full stop. writeInteger fails the same way.
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path + "\n" + reason + ".");
        }
        EXPECT_THROW(ini.writeInteger("S", "K", 9), Error);
    }
    // The refused write leaves the read-only file's bytes as they were.
    EXPECT_EQ(readBytes(readOnly), "[S]\nK=1\n");
}

// Settings files behind symbolic links stay links, also when the file they name is missing.
TEST_F(IniFileTest, DanglingLinkIsWrittenWhereItPointsOrRefused) {
    const std::string link = tmp / "wrenfold.ini";
    ASSERT_EQ(::symlink("real/settings.ini", link.c_str()), 0);
    try {
        // The write goes to the link's target. While the target's folder is missing it fails with
        // the link's own path in the message, and the link stays a link.
        IniFile(link).writeString("S", "K", "1");
        ADD_FAILURE() << "wrote through a link into a missing folder";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + link + "\nNo such file or directory.");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    tmp.mkdir("real");
    IniFile(link).writeString("S", "K", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // Once the folder exists, the target file is created there in CR LF, and the link is left in
    // place.
    EXPECT_EQ(readBytes(tmp / "real/settings.ini"), "[S]\r\nK=2\r\n");
}

// Several keys go to disk in one replacement: when one cannot be stored, none is.
TEST_F(IniFileTest, SeveralKeysAreWrittenTogetherOrNotAtAll) {
    const std::string path = file("[S]\r\nA=old\r\n");
    IniFile ini(path);
    // The value for B holds a line break and is refused, so A keeps its old value on disk.
    EXPECT_THROW(ini.writeStrings("S", {{"A", "new"}, {"B", "two\nlines"}, {"C", "c"}}), Error);
    EXPECT_EQ(readBytes(path), "[S]\r\nA=old\r\n");
    ini.writeStrings("S", {{"A", "new"}, {"B", "b"}, {"C", "c"}});
    EXPECT_EQ(readBytes(path), "[S]\r\nA=new\r\nB=b\r\nC=c\r\n");
}

TEST_F(IniFileTest, RelativePathIsNamedInFullInTheError) {
    const std::string cwd = std::filesystem::current_path().string();
    // The working folder is switched so that "gone/x.ini" is relative. It is restored at the end
    // so later tests see the old folder.
    std::filesystem::current_path(tmp.path());
    try {
        IniFile("gone/x.ini").writeString("S", "K", "V");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + (tmp / "gone/x.ini") + "\nNo such file or directory.");
    }
    std::filesystem::current_path(cwd);
}

TEST_F(IniFileTest, EraseInAnUnreadableFileFails) {
    // A folder with an .ini name cannot be read, so erasing a section in it must fail.
    const std::string dir = tmp.mkdir("isdir.ini");
    EXPECT_THROW(IniFile(dir).eraseSection("A"), Error);
}

TEST_F(IniFileTest, TextTheFormatCannotHoldIsRefusedAndTheFileKept) {
    const std::string path = file("[S]\r\nK=1\r\n");
    IniFile ini(path);
    // Names are refused when they hold '=', are empty or blank, start with ';' or '[', hold a line
    // break, or, for a section, hold ']'.
    const std::pair<std::string, std::string> badNames[] = {
        {"S", "a=b"}, {"S", ""}, {"S", "  "}, {"S", ";k"}, {"S", "[k"}, {"S", "k\r\n[T]"},
        {"a]b", "K"}, {"x\ny", "K"}};
    for (const auto& [section, key] : badNames) {
        EXPECT_THROW(ini.writeString(section, key, "v"), Error) << section << "/" << key;
    }
    try {
        // A value with line breaks would add an [Injected] section to the file if written as is.
        // It is refused, and the file keeps its bytes.
        ini.writeString("S", "K", "two\r\n[Injected]\r\nx=1");
        ADD_FAILURE();
    } catch (const Error& e) {
        // The text, then why on a line of its own.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + path + "\n", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(readBytes(path), "[S]\r\nK=1\r\n");
}

TEST_F(IniFileTest, RewriteKeepsPermissionsAndSymbolicLinks) {
    const std::string real = file("[S]\nK=1\n", "real.ini");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const std::string link = tmp / "link.ini";
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    // Writing through the link changes the target's contents, while the link stays a link and the
    // target keeps mode 0640.
    IniFile(link).writeString("S", "K", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), "[S]\nK=2\n");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // No temporary file is left behind.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"link.ini", "real.ini"}));
}

// A file asked to be OwnerOnly is 0600 after every kind of write, whatever mode it had and
// even when the write changes nothing else; the default keeps the file's mode.
TEST_F(IniFileTest, OwnerOnlyFilesAre0600AfterEveryWrite) {
    struct Case {
        const char* name;
        // A mode of 0 means no file is created before the write.
        mode_t before;  // 0: no file yet
        FileAccess access;
        void (*write)(IniFile&);
        mode_t after;
    };
    // set changes the value, same writes the value already stored, and erase removes the section.
    // All three must leave an OwnerOnly file at 0600.
    const auto set = [](IniFile& f) { f.writeString("S", "K", "2"); };
    const auto same = [](IniFile& f) { f.writeString("S", "K", "1"); };
    const auto erase = [](IniFile& f) { f.eraseSection("S"); };
    const Case cases[] = {
        {"new file", 0, FileAccess::OwnerOnly, set, 0600},
        {"readable by all", 0644, FileAccess::OwnerOnly, set, 0600},
        {"unchanged value", 0644, FileAccess::OwnerOnly, same, 0600},
        {"erased section", 0664, FileAccess::OwnerOnly, erase, 0600},
        {"default keeps the mode", 0644, FileAccess::Kept, set, 0644},
        {"default, unchanged value", 0644, FileAccess::Kept, same, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp / (std::string(c.name) + ".ini");
        if (c.before != 0) {
            file("[S]\nK=1\n", std::string(c.name) + ".ini");
            ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        }
        IniFile ini(path, c.access);
        c.write(ini);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
    }
}

TEST_F(IniFileTest, ReadOnlyFileIsNotReplaced) {
    const std::string path = file("[S]\nK=1\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // A read-only file refuses the write, and its contents stay unchanged.
    EXPECT_THROW(IniFile(path).writeString("S", "K", "2"), Error);
    EXPECT_EQ(readBytes(path), "[S]\nK=1\n");
}
