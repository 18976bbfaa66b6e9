// Custom buttons without a window: the number rule, what a setup writes and in which order,
// the enable rule, a refused write, and what a press inserts.
#include "editor/document/TextBuffer.h"
#include "editor/markup/CustomButtons.h"
#include "platform/Error.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

namespace wrenfold {
namespace {

// The lines of a file, line ends of any kind taken off.
std::vector<std::string> fileLines(const std::string& path) {
    // Reads the whole file in binary mode so "\r" bytes reach the splitter.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    for (char c : ss.str()) {
        // Both "\r" and "\n" end a line, and empty pieces are dropped. CRLF therefore yields no
        // empty entries, and blank lines in the file never show up either.
        if (c == '\r' || c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Only plain decimal text from 1 to 10 counts. Spaces, a sign or a leading zero make it invalid,
// and so does an empty string.
TEST(CustomButtonNumber, AcceptsExactlyOneToTen) {
    const struct {
        const char* text;
        std::optional<int> n;
    } cases[] = {{"1", 1}, {"7", 7}, {"10", 10}, {"", std::nullopt}, {"0", std::nullopt},
                 {"11", std::nullopt}, {" 3", std::nullopt}, {"3 ", std::nullopt},
                 {"03", std::nullopt}, {"+3", std::nullopt}, {"x", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(customButtonNumber(c.text), c.n) << c.text;
}

class CustomSetup : public testing::Test {
protected:
    // The ini file sits in a temporary folder removed with the fixture, and it does not exist
    // until the first write.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("wrenfold.ini").toStdString();
    }
    QTemporaryDir dir;
    std::string path;
};

TEST_F(CustomSetup, WritesCaptionOpenCloseInOrderAndEnables) {
    wf::IniFile ini(path);
    // The state fields are caption, opening tag, closing tag and enabled, in that order.
    CustomButtonState button{"3", "", "", false};
    applyCustomSetup(ini, 3, "Bold", "<B>", "</B>", button);
    EXPECT_EQ(button.caption, "Bold");
    EXPECT_EQ(button.open, "<B>");
    EXPECT_EQ(button.close, "</B>");
    EXPECT_TRUE(button.enabled);
    // The three keys of button n go under [CustomButton] as Caption<n>, C<n>Open and C<n>Close,
    // always in that order.
    EXPECT_EQ(fileLines(path), (std::vector<std::string>{"[CustomButton]", "Caption3=Bold",
                                                         "C3Open=<B>", "C3Close=</B>"}));
}

// An empty caption is replaced by the button's number, both on the button and in the file. The
// button is then disabled, while its markup is still updated.
TEST_F(CustomSetup, EmptyCaptionGivesNumberDisabledAndStoresIt) {
    wf::IniFile ini(path);
    CustomButtonState button{"Old", "<X>", "", true};
    applyCustomSetup(ini, 7, "", "<I>", "</I>", button);
    EXPECT_EQ(button.caption, "7");
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(button.open, "<I>");
    EXPECT_EQ(fileLines(path), (std::vector<std::string>{"[CustomButton]", "Caption7=7",
                                                         "C7Open=<I>", "C7Close=</I>"}));
    // A fresh IniFile rereads the file, showing the number really was stored.
    EXPECT_EQ(wf::IniFile(path).readString("CustomButton", "Caption7"), "7");
}

// Both starting states are tried on the same file. An empty opening tag leaves enabled untouched,
// and the key is stored empty rather than left unset.
TEST_F(CustomSetup, EmptyOpeningTagKeepsTheEnabledStateItHad) {
    for (bool before : {false, true}) {
        wf::IniFile ini(path);
        CustomButtonState button{"Cap", "<Q>", "</Q>", before};
        applyCustomSetup(ini, 2, "Cap", "", "</Q>", button);
        EXPECT_EQ(button.enabled, before);
        EXPECT_EQ(button.open, "");
        EXPECT_EQ(wf::IniFile(path).readString("CustomButton", "C2Open", "unset"), "");
    }
}

// The file is prepared with another button and another section. Only button 4's three values
// change, in place, and an empty closing tag is still written as "C4Close=".
TEST_F(CustomSetup, RewritesOnlyItsOwnButtonsKeys) {
    {
        std::ofstream out(path, std::ios::binary);
        out << "[CustomButton]\r\nCaption1=One\r\nC1Open=<1>\r\nC1Close=\r\n"
               "Caption4=Four\r\nC4Open=<4>\r\nC4Close=</4>\r\n[Other]\r\nk=v\r\n";
    }
    wf::IniFile ini(path);
    CustomButtonState button{"Four", "<4>", "</4>", true};
    applyCustomSetup(ini, 4, "New", "<N>", "", button);
    EXPECT_EQ(fileLines(path),
              (std::vector<std::string>{"[CustomButton]", "Caption1=One", "C1Open=<1>",
                                        "C1Close=", "Caption4=New", "C4Open=<N>", "C4Close=",
                                        "[Other]", "k=v"}));
}

// The folder "missing" does not exist, so the write fails.
TEST_F(CustomSetup, RefusedWriteStopsBeforeTheButtonChanges) {
    const std::string bad = dir.filePath("missing/wrenfold.ini").toStdString();
    wf::IniFile ini(bad);
    CustomButtonState button{"3", "", "", false};
    try {
        applyCustomSetup(ini, 3, "Bold", "<B>", "</B>", button);
        FAIL() << "no error";
    } catch (const wf::Error& e) {
        // The message names the path, then the system's reason on a second line.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + bad + "\nNo such file or directory.");
    }
    // The error leaves the button exactly as it was.
    EXPECT_EQ(button.caption, "3");
    EXPECT_EQ(button.open, "");
    EXPECT_FALSE(button.enabled);
}

// The three keys of a setup are one replacement of the file: markup that cannot be stored
// leaves the button's old entry whole, not a new caption over old markup.
TEST_F(CustomSetup, ASetupIsStoredWholeOrNotAtAll) {
    const std::string before = "[CustomButton]\r\nCaption2=Old\r\nC2Open=<O>\r\nC2Close=</O>\r\n";
    {
        std::ofstream out(path, std::ios::binary);
        out << before;
    }
    wf::IniFile ini(path);
    CustomButtonState button{"Old", "<O>", "</O>", true};
    // A closing tag with a line break inside cannot be kept on one ini line, so the call throws.
    // The file is then compared byte for byte with what was there before.
    EXPECT_THROW(applyCustomSetup(ini, 2, "New", "<N>", "</N\r\n>", button), wf::Error);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    EXPECT_EQ(button.caption, "Old");
    EXPECT_EQ(button.close, "</O>");
}

// With both tags the selection is wrapped and shifts by the opening tag's length: (3, -2) over
// "bc" becomes (6, -2). With no closing tag only the opening one goes in front. With no opening
// tag only the closing one goes behind, and the selection does not move.
TEST(CustomPress, WrapsWithClosingTagElseInserts) {
    const struct {
        const char* open;
        const char* close;
        long start, length;
        const char* text;
        long afterStart, afterLength;
    } cases[] = {
        {"<B>", "</B>", 1, 2, "a<B>bc</B>d", 4, 2},
        {"<B>", "</B>", 3, -2, "a<B>bc</B>d", 6, -2},
        {"<B>", "</B>", 1, 0, "a<B></B>bcd", 4, 0},
        {"<BR>", "", 1, 2, "a<BR>bcd", 5, 2},
        // no ".." splitting for custom buttons
        {"<B>..</B>", "", 0, 0, "<B>..</B>abcd", 9, 0},
        // an opening tag cleared after setup: only the closing one, behind the selection
        {"", "</B>", 1, 2, "abc</B>d", 1, 2},
        {"", "", 1, 2, "abcd", 1, 2},
    };
    for (const auto& c : cases) {
        TextBuffer doc("abcd", c.start, c.length);
        pressCustomButton(doc, c.open, c.close);
        EXPECT_EQ(doc.text(), c.text) << c.open << c.close;
        EXPECT_EQ(doc.selStart(), c.afterStart) << c.open << c.close;
        EXPECT_EQ(doc.selLength(), c.afterLength) << c.open << c.close;
    }
}

}  // namespace
}  // namespace wrenfold
