// INI files by the Windows profile rules, rewritten line-preservingly and atomically.
#include "platform/IniFile.h"

#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/FileBytes.h"
#include "platform/Text.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace wf {

namespace {

constexpr std::size_t npos = std::string::npos;

// One physical line kept as read, with its own line end, so that bytes() gives back an untouched
// file byte for byte; kind, name and eq come from classify and are recomputed whenever text
// changes.
struct IniLine {
    enum class Kind { Other, Section, Key };
    std::string text;  // without its line end
    std::string eol;   // "\r\n", "\n", "\r", or "" for a last line without one
    Kind kind = Kind::Other;
    std::string name;  // section name or key, without outer blanks
    std::size_t eq = 0;  // Key: position of the '=' in text
};

// Leading blanks do not hide a comment or header; a '[' line without ']' and a line without '='
// stay Other, are written back unchanged and never match a lookup.
IniLine classify(std::string text, std::string eol) {
    IniLine line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    const std::string_view t = trimBlanks(line.text);
    if (t.empty() || t.front() == ';') return line;  // blank line or comment
    if (t.front() == '[') {
        const std::size_t close = t.find(']');
        if (close == npos) return line;  // a broken header is junk
        line.kind = IniLine::Kind::Section;
        // Anything after the first ']' is ignored, so "[Main] old" names the section Main.
        line.name = trimBlanks(t.substr(1, close - 1));
        return line;
    }
    // The position is taken in the untrimmed text, since value and replaceValue cut line.text
    // itself at eq.
    const std::size_t eq = line.text.find('=');
    if (eq == npos) return line;  // junk
    line.kind = IniLine::Kind::Key;
    line.name = trimBlanks(std::string_view(line.text).substr(0, eq));
    line.eq = eq;
    return line;
}

// The lines of one INI file and lookups over them. Sections span from their header to the next.
class IniDocument {
public:
    explicit IniDocument(const std::string& bytes) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < bytes.size();) {
            const char c = bytes[i];
            if (c != '\r' && c != '\n') {
                ++i;
                continue;
            }
            // "\r\n" is one line end and a lone "\r" or "\n" another, so "a\r\n\rb" gives the
            // lines "a", "" and "b", the last with no end.
            const std::size_t len = (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            // The first line end in the file becomes the one for added lines; a file with none
            // gets "\r\n" below.
            if (newline_.empty()) newline_ = bytes.substr(i, len);
            lines_.push_back(classify(bytes.substr(start, i - start), bytes.substr(i, len)));
            i += len;
            start = i;
        }
        if (start < bytes.size()) lines_.push_back(classify(bytes.substr(start), std::string()));
        if (newline_.empty()) newline_ = "\r\n";
    }

    std::string bytes() const {
        std::string out;
        for (const IniLine& l : lines_) out += l.text + l.eol;
        return out;
    }

    const std::vector<IniLine>& lines() const { return lines_; }

    // from lets eraseSections resume at the index where it just erased, since the later lines have
    // shifted down to it.
    std::size_t findSection(std::string_view name, std::size_t from = 0) const {
        for (std::size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].kind == IniLine::Kind::Section && equalsNoCase(lines_[i].name, name))
                return i;
        return npos;
    }
    // A section runs to the line before the next header, so blank lines and comments in front of
    // that header count as part of it.
    std::size_t sectionEnd(std::size_t header) const {
        std::size_t i = header + 1;
        while (i < lines_.size() && lines_[i].kind != IniLine::Kind::Section) ++i;
        return i;
    }
    // Only the first section of that name, compared without case, is searched, and in it only the
    // first matching key; later repeats are not reached here.
    std::size_t findKey(std::string_view section, std::string_view key) const {
        const std::size_t header = findSection(section);
        if (header == npos) return npos;
        const std::size_t end = sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i)
            if (lines_[i].kind == IniLine::Kind::Key && equalsNoCase(lines_[i].name, key)) return i;
        return npos;
    }
    // Only outer blanks are removed, so a ';' after the '=' stays part of the value.
    std::string value(std::size_t keyLine) const {
        const IniLine& l = lines_[keyLine];
        return std::string(trimBlanks(std::string_view(l.text).substr(l.eq + 1)));
    }

    // Sets the value of an existing key line, keeping everything up to its '='.
    bool replaceValue(std::size_t keyLine, const std::string& value) {
        IniLine& l = lines_[keyLine];
        // Everything up to and with the '=' stays, blanks included: "Port = 21" set to "22"
        // becomes "Port =22"; an unchanged line reports false so no write follows.
        std::string text = l.text.substr(0, l.eq + 1) + value;
        if (text == l.text) return false;
        l = classify(std::move(text), l.eol);
        return true;
    }
    void addKey(std::string_view section, std::string_view key, const std::string& value) {
        const std::string keyLine = std::string(key) + "=" + value;
        const std::size_t header = findSection(section);
        // A new section goes at the end: the old last line first gets a line end so the header
        // does not join it, and a blank line goes between unless the last line is already blank.
        if (header == npos) {
            if (!lines_.empty()) {
                endLastLine();
                if (!trimBlanks(lines_.back().text).empty()) lines_.push_back(classify("", newline_));
            }
            lines_.push_back(classify("[" + std::string(section) + "]", newline_));
            lines_.push_back(classify(keyLine, newline_));
            return;
        }
        // After the section's last key, so blank lines and comments before the next header stay
        // with that header.
        std::size_t after = header;
        const std::size_t end = sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i)
            if (lines_[i].kind == IniLine::Kind::Key) after = i;
        // The new key follows the section's last key, or its header when it has none; that line
        // gets a line end first in case it was the file's last.
        if (lines_[after].eol.empty()) lines_[after].eol = newline_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                      classify(keyLine, newline_));
    }
    bool eraseSections(std::string_view name) {
        bool erased = false;
        // Every section of that name goes, header through its last line; the search restarts at
        // the erased header's index, where the following lines now stand.
        for (std::size_t header = findSection(name); header != npos; header = findSection(name, header)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                         lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
            erased = true;
        }
        return erased;
    }

private:
    void endLastLine() {
        if (lines_.back().eol.empty()) lines_.back().eol = newline_;
    }

    std::vector<IniLine> lines_;
    std::string newline_;  // line end for lines we add
};

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != npos; }

// Names that would read back differently are refused: a line break splits the line, ']' ends the
// header early, '=' moves the key's split, and a leading ';' or '[' makes a comment or header.
bool storableSection(std::string_view name) {
    return !hasLineBreak(name) && name.find(']') == npos;
}
bool storableKey(std::string_view key) {
    return !key.empty() && !hasLineBreak(key) && key.find('=') == npos && key.front() != ';' &&
           key.front() != '[';
}

// "Unable to write to <full path>", then the reason on a line of its own.
[[noreturn]] void failWrite(const std::string& path, const std::string& reason) {
    // If the absolute path cannot be made, the message shows the path as given.
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    throw Error("Unable to write to " + (ec ? path : full.lexically_normal().string()) + "\n" +
                reason + ".");
}

[[noreturn]] void failWrite(const std::string& path, int error) {
    failWrite(path, systemReason(error));
}

[[noreturn]] void failUnstorable(const std::string& path) {
    failWrite(path, "A line break, \"]\" in a section name, or \"=\" or an empty key cannot be "
                    "stored in it");
}

// The document of a file for changing it. A file that exists but cannot be read is never
// replaced by what little we know of it.
IniDocument documentForChange(const std::string& path) {
    // A missing file starts an empty document that the write then creates; any other read failure
    // throws before anything is written.
    int error = 0;
    std::optional<std::string> bytes = readFileBytes(path, &error);
    if (!bytes && error != ENOENT) failWrite(path, error);
    return IniDocument(bytes.value_or(std::string()));
}

void commit(const std::string& path, const IniDocument& doc, FileAccess access) {
    int error = 0;
    if (!writeFileAtomically(path, doc.bytes(), &error, access)) failWrite(path, error);
}

// Whether a file that is not to be changed must still be written to take the mode it asks for.
bool wrongAccess(const std::string& path, FileAccess access) {
    // True only for OwnerOnly and an existing file whose permission bits are not exactly 0600; a
    // missing file gives false, so nothing is created just for its mode.
    struct stat st {};
    return access == FileAccess::OwnerOnly && ::stat(path.c_str(), &st) == 0 &&
           (st.st_mode & 07777) != 0600;
}

// The document of a file for reading: a missing or unreadable file reads as empty.
IniDocument readDocument(const std::string& path) {
    // Every read opens and parses the file afresh, so a change made by another writer is seen at
    // once.
    return IniDocument(readFileBytes(path).value_or(std::string()));
}

}  // namespace

IniFile::IniFile(std::string path, FileAccess access) : path_(std::move(path)), access_(access) {}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const IniDocument doc = readDocument(path_);
    // Section and key are trimmed as classify trims names, so " Main " finds [Main].
    const std::size_t line = doc.findKey(trimBlanks(section), trimBlanks(key));
    return line == npos ? defaultValue : doc.value(line);
}

int IniFile::readInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
    const IniDocument doc = readDocument(path_);
    const std::size_t line = doc.findKey(trimBlanks(section), trimBlanks(key));
    if (line == npos) return defaultValue;
    // A value tryStrToInt cannot read gives defaultValue, as a missing key does.
    return tryStrToInt(doc.value(line)).value_or(defaultValue);
}

std::vector<std::string> IniFile::sections() const {
    const IniDocument doc = readDocument(path_);
    std::vector<std::string> names;
    for (const IniLine& l : doc.lines()) {
        if (l.kind != IniLine::Kind::Section) continue;
        // Names differing only in case count as one; the first spelling is kept, in file order.
        bool seen = false;
        for (const std::string& n : names) seen = seen || equalsNoCase(n, l.name);
        if (!seen) names.push_back(l.name);
    }
    return names;
}

bool IniFile::sectionExists(const std::string& section) const {
    return readDocument(path_).findSection(trimBlanks(section)) != npos;
}

bool IniFile::keyExists(const std::string& section, const std::string& key) const {
    return readDocument(path_).findKey(trimBlanks(section), trimBlanks(key)) != npos;
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    writeStrings(section, {{key, value}});
}

// Every pair is checked before the file is read, so one unstorable name or value writes nothing;
// then all pairs go into one document and one atomic write.
void IniFile::writeStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& values) {
    const std::string_view s = trimBlanks(section);
    bool storable = storableSection(s);
    for (const auto& [key, value] : values)
        storable = storable && storableKey(trimBlanks(key)) && !hasLineBreak(value);
    if (!storable) failUnstorable(path_);
    IniDocument doc = documentForChange(path_);
    bool changed = false;
    for (const auto& [key, value] : values) {
        const std::string_view k = trimBlanks(key);
        // Pairs apply in order to the same document, so a key given twice ends with its last
        // value: the first adds the line, the second replaces it.
        if (const std::size_t line = doc.findKey(s, k); line != npos) {
            changed = doc.replaceValue(line, value) || changed;
        } else {
            doc.addKey(s, k, value);
            changed = true;
        }
    }
    // With no change and the right mode nothing is written, so the file stays exactly as it was.
    if (changed || wrongAccess(path_, access_)) commit(path_, doc, access_);
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::eraseSection(const std::string& section) {
    IniDocument doc = documentForChange(path_);
    // Erasing a section that is not there writes nothing, unless the mode must be corrected.
    if (doc.eraseSections(trimBlanks(section)) || wrongAccess(path_, access_))
        commit(path_, doc, access_);
}

}  // namespace wf
