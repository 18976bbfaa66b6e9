// Plain rules behind the window's desktop conveniences: what the status bar says about a
// document's bytes, the recent files list, the line-number choice and the command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wf {
class IniFile;
}

namespace wrenfold {

constexpr std::size_t kRecentFileCount = 8;

// "UTF-8 with BOM" when the bytes start with the UTF-8 byte order mark, else "UTF-8" or
// "Windows-1252" as the editor shows them (utf8 is the editor's own verdict).
std::string encodingName(const char* data, std::size_t size, bool utf8);
// "CR LF", "LF" or "CR" when every line break is of that kind, "mixed" when kinds differ;
// a text without line breaks has the kind Enter inserts, "CR LF".
std::string lineBreakName(const char* data, std::size_t size);
// The characters in UTF-8 text: the bytes that start one.
std::size_t characterCount(std::string_view text);
// The same for a text held in two pieces (the editor's buffer on both sides of its gap), so
// that the text need not be moved into one piece first.
std::string lineBreakName(const char* first, std::size_t firstSize, const char* second,
                          std::size_t secondSize);

// The recent files list after path was opened or saved: path first, no duplicates, at most
// kRecentFileCount entries.
std::vector<std::string> rememberRecent(std::vector<std::string> list, const std::string& path);
std::vector<std::string> forgetRecent(std::vector<std::string> list, const std::string& path);
// [Recent Files] File1 .. File8; empty entries are skipped.
std::vector<std::string> readRecentFiles(const wf::IniFile& ini);
void writeRecentFiles(wf::IniFile& ini, const std::vector<std::string>& list);

// [View] LineNumbers; a missing key reads as on.
bool readLineNumbers(const wf::IniFile& ini);
void writeLineNumbers(wf::IniFile& ini, bool on);

struct CommandLine {
    bool help = false;
    bool version = false;
    std::vector<std::string> files;  // in the order given
    std::string unknownOption;       // the first option not understood
};
CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText(const std::string& program);

}  // namespace wrenfold
