// The settings file: defaults, the keys written at exit, the custom buttons, sorted lists.
#include "editor/window/cwrenfold_config.h"

#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

using namespace wrenfold;

namespace {

// Each test gets a fresh temporary folder, so the settings file exists only after write(). Binary
// mode keeps the "\r\n" line ends byte for byte.
class SettingsFile : public ::testing::Test {
protected:
    std::string path() const { return dir.filePath("wrenfold.ini").toStdString(); }
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    // Reads the whole file back as raw bytes, for checks on the written text itself.
    std::string read() const {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SettingsFile, NoFileGivesTheDefaults) {
    // Without a file the directory falls back to the folder passed in, and the audio choice is 1.
    const EditorSettings s = readEditorSettings(wf::IniFile(path()), "/app/");
    EXPECT_EQ(s.directory, "/app/");
    EXPECT_EQ(s.audioIndex, 1);
    EXPECT_EQ(s.tagList1, "");
    EXPECT_EQ(s.tagList2, "");
    EXPECT_EQ(s.netscapeLocation, "");
    // Captions default to the button's number counted from 1, so button 0 is "1".
    for (int n = 0; n < kCustomButtonCount; ++n) {
        EXPECT_EQ(s.custom[static_cast<std::size_t>(n)].caption, std::to_string(n + 1));
        EXPECT_EQ(s.custom[static_cast<std::size_t>(n)].open, "");
        EXPECT_EQ(s.custom[static_cast<std::size_t>(n)].close, "");
    }
}

TEST_F(SettingsFile, ReadsEveryKey) {
    // Values are trimmed: " /web/site " is read as "/web/site". Key numbers count from 1, so
    // Caption3 and C3Open fill custom[2].
    write("[Directory]\r\nDirectoryListBox= /web/site \r\n[DandDAudio]\r\nItemIndex=3\r\n"
          "[TagLists]\r\nTagList1=<B>..</B>\r\nTagList2=<HR>\r\n[Netscape]\r\nLocation=C:\\nn.exe\r\n"
          "[CustomButton]\r\nCaption3=Bold\r\nC3Open=<B>\r\nC3Close=</B>\r\nC4Close=</I>\r\n");
    const EditorSettings s = readEditorSettings(wf::IniFile(path()), "/app/");
    EXPECT_EQ(s.directory, "/web/site");
    EXPECT_EQ(s.audioIndex, 3);
    EXPECT_EQ(s.tagList1, "<B>..</B>");
    EXPECT_EQ(s.tagList2, "<HR>");
    EXPECT_EQ(s.netscapeLocation, "C:\\nn.exe");
    EXPECT_EQ(s.custom[2].caption, "Bold");
    EXPECT_EQ(s.custom[2].open, "<B>");
    EXPECT_EQ(s.custom[2].close, "</B>");
    // C4Close alone sets only that field; the caption keeps its default "4".
    EXPECT_EQ(s.custom[3].caption, "4");
    EXPECT_EQ(s.custom[3].open, "");
    EXPECT_EQ(s.custom[3].close, "</I>");
}

TEST_F(SettingsFile, AnAudioChoiceOutsideTheFourItemsGivesTheDefault) {
    // Only 0 to 3 are accepted. -1, 4 and a non-number all fall back to 1.
    for (const char* value : {"-1", "4", "x"}) {
        write(std::string("[DandDAudio]\r\nItemIndex=") + value + "\r\n");
        EXPECT_EQ(readEditorSettings(wf::IniFile(path()), "/").audioIndex, 1) << value;
    }
}

TEST_F(SettingsFile, ExitWritesTheFiveKeysAndLeavesTheCustomButtons) {
    write("[CustomButton]\r\nCaption1=Mine\r\n");
    EditorSettings s;
    s.directory = "/web";
    s.audioIndex = 0;
    s.tagList1 = "<P>";
    s.tagList2 = "";
    s.netscapeLocation = "nn";
    // Changed only in memory; writing must not store it.
    s.custom[0].caption = "changed";
    wf::IniFile ini(path());
    writeEditorSettings(ini, s);
    const EditorSettings back = readEditorSettings(wf::IniFile(path()), "/app/");
    EXPECT_EQ(back.directory, "/web");
    EXPECT_EQ(back.audioIndex, 0);
    EXPECT_EQ(back.tagList1, "<P>");
    EXPECT_EQ(back.tagList2, "");
    EXPECT_EQ(back.netscapeLocation, "nn");
    // The custom-button section is left as the file had it.
    EXPECT_EQ(back.custom[0].caption, "Mine");
    // Checked on the raw text, so a 0 read back cannot come from a missing key.
    EXPECT_NE(read().find("ItemIndex=0"), std::string::npos);
}

