/*
 * Turns a document's bytes, the settings file and the program's arguments into plain values the
 * window shows or keeps. The status-bar helpers only read bytes: encodingName looks at the first
 * three, characterCount subtracts continuation bytes from the length, and lineBreakName scans one
 * or two pieces, carrying a trailing CR across the seam. The recent list is taken by value and
 * returned changed: rememberRecent removes path through forgetRecent, puts it first and caps the
 * length, while readRecentFiles and writeRecentFiles map the list onto fixed numbered keys of one
 * INI section. parseCommandLine splits options from file names, and "--" ends the options.
 */
#include "editor/window/DesktopRules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Encoding.h"
#include "platform/IniFile.h"

namespace wrenfold {

namespace {

const std::string kRecentSection = "Recent Files";
const std::string kViewSection = "View";

}  // namespace

// Only the first three bytes are looked at, and the mark wins over the editor's verdict: text the
// editor took as Windows-1252 still reads "UTF-8 with BOM" when it starts with EF BB BF.
std::string encodingName(const char* data, std::size_t size, bool utf8) {
    if (size >= 3 && static_cast<unsigned char>(data[0]) == 0xEF &&
        static_cast<unsigned char>(data[1]) == 0xBB && static_cast<unsigned char>(data[2]) == 0xBF)
        return "UTF-8 with BOM";
    return utf8 ? "UTF-8" : "Windows-1252";
}

std::size_t characterCount(std::string_view text) {
    // Eight bytes at a time: the status bar counts up to the caret on every key, and a line
    // may hold many megabytes. A continuation byte is 10xxxxxx: top bit set, next one clear.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    std::size_t continuations = 0;
    std::size_t i = 0;
    // A 13-byte text takes one pass here for bytes 0 to 7, and the tail loop below handles the
    // last 5.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // memcpy reads the eight bytes whatever their alignment; byte order does not matter
        // because only a count comes out.
        std::memcpy(&word, text.data() + i, sizeof word);
        // One bit per continuation byte, moved to the byte's lowest bit and summed by a
        // multiplication into the top byte.
        const std::uint64_t marks = (word & ~(word << 1) & kTopBits) >> 7;
        continuations += static_cast<std::size_t>((marks * 0x0101010101010101ULL) >> 56);
    }
    for (; i < text.size(); ++i) continuations += wf::isUtf8Continuation(text[i]);
    // "aé" is 3 bytes with 1 continuation, giving 2. A stray continuation byte in invalid UTF-8 is
    // not counted as a character.
    return text.size() - continuations;
}

std::string lineBreakName(const char* data, std::size_t size) {
    return lineBreakName(data, size, nullptr, 0);
}

// If the first piece ends in CR and the second starts with LF, the pair counts as one CR LF, not
// as a CR and an LF.
std::string lineBreakName(const char* first, std::size_t firstSize, const char* second,
                          std::size_t secondSize) {
    bool crlf = false, lf = false, cr = false;
    bool pendingCr = false;  // a CR whose next byte may lie in the other piece
    const auto scan = [&](const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (pendingCr) {
                pendingCr = false;
                if (c == '\n') {
                    crlf = true;
                    continue;
                }
                cr = true;
            }
            if (c == '\r')
                pendingCr = true;
            else if (c == '\n')
                lf = true;
        }
    };
    scan(first, firstSize);
    scan(second, secondSize);
    // A CR as the very last byte has no LF after it, so it is a bare CR.
    if (pendingCr) cr = true;
    // "a\r\nb\n" sets both crlf and lf, giving "mixed". With no breaks at all, none is set and the
    // answer falls to "CR LF".
    const int kinds = int(crlf) + int(lf) + int(cr);
    if (kinds > 1) return "mixed";
    if (lf) return "LF";
    if (cr) return "CR";
    return "CR LF";
}

std::vector<std::string> forgetRecent(std::vector<std::string> list, const std::string& path) {
    // Every copy is removed, and strings are compared exactly, so two spellings of one file stay
    // separate entries.
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

std::vector<std::string> rememberRecent(std::vector<std::string> list, const std::string& path) {
    list = forgetRecent(std::move(list), path);
    list.insert(list.begin(), path);
    // A full list of 8 plus a new path holds 9 after the insert, so the oldest is dropped. A path
    // already listed only moves to the front.
    if (list.size() > kRecentFileCount) list.resize(kRecentFileCount);
    return list;
}

std::vector<std::string> readRecentFiles(const wf::IniFile& ini) {
    std::vector<std::string> list;
    for (std::size_t n = 1; n <= kRecentFileCount; ++n) {
        const std::string path = ini.readString(kRecentSection, "File" + std::to_string(n));
        // Later duplicates and empty keys are skipped, so File1, an empty File2 and File3 read as
        // a two-entry list.
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
            list.push_back(path);
    }
    return list;
}

void writeRecentFiles(wf::IniFile& ini, const std::vector<std::string>& list) {
    // All keys are written, with empty strings past the list's end, so entries from an earlier,
    // longer list do not come back on the next read.
    for (std::size_t n = 1; n <= kRecentFileCount; ++n)
        ini.writeString(kRecentSection, "File" + std::to_string(n),
                        n <= list.size() ? list[n - 1] : std::string());
}

bool readLineNumbers(const wf::IniFile& ini) {
    // Any non-zero value counts as on.
    return ini.readInteger(kViewSection, "LineNumbers", 1) != 0;
}

void writeLineNumbers(wf::IniFile& ini, bool on) {
    ini.writeInteger(kViewSection, "LineNumbers", on ? 1 : 0);
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        // After "--", every argument is a file name, even "-h" or "-x".
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (arg == "--help" || arg == "-h")) {
            line.help = true;
        } else if (!optionsEnd && (arg == "--version" || arg == "-v")) {
            line.version = true;
        } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            if (line.unknownOption.empty()) line.unknownOption = arg;
        } else {
            line.files.push_back(arg);
        }
    }
    return line;
}

std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [options] [file...]\n"
           "Opens each file in a tab of its own, up to nine. A file that does not exist yet\n"
           "opens as an empty document that the first Save writes under that name.\n\n"
           "Options:\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n";
}

}  // namespace wrenfold
