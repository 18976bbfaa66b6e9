// Parsing of LIST output (Unix long form and DOS form) and of MLSD output.
#include "ftp/protocol/FtpListing.h"

#include <array>
#include <cctype>

namespace sorxfer {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Half-open byte range [begin, end) of one field in the line, so the name can later be cut from
// the original text with its inner blanks kept.
struct Field {
    std::size_t begin;
    std::size_t end;
};

// Fields separated by runs of blanks, as offsets into line.
std::vector<Field> splitFields(std::string_view line) {
    // Skips a run of blanks, then takes the run of non-blanks after it: "a  bc" gives {0,1} and
    // {3,5}. A line of only blanks gives no fields.
    std::vector<Field> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        const std::size_t b = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        out.push_back({b, i});
    }
    return out;
}

bool allDigits(std::string_view s) {
    // An empty field is never counted as a number, so it cannot pass as a size or a day.
    if (s.empty()) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

bool isMonth(std::string_view s) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    if (s.size() != 3) return false;
    // Lowered first, so "Jan", "JAN" and "jan" all match.
    std::string l;
    for (char c : s) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view m : kMonths)
        if (l == m) return true;
    return false;
}

// "12:34" or "1:05" (clock) or a four-digit year.
bool isTimeOrYear(std::string_view s) {
    if (s.size() == 4 && allDigits(s)) return true;
    const std::size_t colon = s.find(':');
    // The colon must stand at index 1 or 2 with exactly two digits after it: "1:05" and "12:34"
    // pass, "123:45" and ":05" do not. Hours and minutes are not range-checked.
    if (colon == std::string_view::npos || colon == 0 || colon > 2) return false;
    return allDigits(s.substr(0, colon)) && s.size() - colon - 1 == 2 &&
           allDigits(s.substr(colon + 1));
}

// "2024-01-31" as some servers print with ISO time styles.
bool isIsoDate(std::string_view s) {
    return s.size() == 10 && s[4] == '-' && s[7] == '-' && allDigits(s.substr(0, 4)) &&
           allDigits(s.substr(5, 2)) && allDigits(s.substr(8, 2));
}

// Index of the field where the name starts, after "size month day time" or "size date time";
// 0 when the line has no recognisable date.
std::size_t nameFieldAfterDate(std::string_view line, const std::vector<Field>& f) {
    auto text = [&](std::size_t i) { return line.substr(f[i].begin, f[i].end - f[i].begin); };
    // Field 0 is the attribute and the size must stand at i-1, so the scan starts at 2. Both forms
    // require one more field after the time, so a name always follows. For "-rw-r--r-- 1 u g 42
    // Jan 5 12:34 my file" the first match is at i=5 ("42" before "Jan"), giving 8, the field
    // "my". The first match wins.
    for (std::size_t i = 2; i + 1 < f.size(); ++i) {
        if (!allDigits(text(i - 1))) continue;  // the size stands before the date
        if (i + 3 < f.size() && isMonth(text(i)) && allDigits(text(i + 1)) &&
            text(i + 1).size() <= 2 && isTimeOrYear(text(i + 2)))
            return i + 3;
        if (i + 2 < f.size() && isIsoDate(text(i)) && isTimeOrYear(text(i + 1))) return i + 2;
    }
    return 0;
}

// MM-DD-YY or MM-DD-YYYY.
bool isDosDate(std::string_view s) {
    // Only the two dashes and the digits are checked, not the ranges: "01-31-24" and "01-31-2024"
    // pass, and so would "99-99-99".
    if (s.size() != 8 && s.size() != 10) return false;
    return isDigit(s[0]) && isDigit(s[1]) && s[2] == '-' && isDigit(s[3]) && isDigit(s[4]) &&
           s[5] == '-' && allDigits(s.substr(6));
}

// HH:MM followed by AM or PM (any case), or a plain 24-hour HH:MM.
bool isDosTime(std::string_view s) {
    // A 7-character time must end in AM or PM (any case). The suffix is dropped, so "09:15PM" is
    // then checked as "09:15", the same way as a 24-hour time.
    if (s.size() == 7) {
        const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(s[5])));
        const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(s[6])));
        if ((a != 'A' && a != 'P') || m != 'M') return false;
        s = s.substr(0, 5);
    }
    return s.size() == 5 && isDigit(s[0]) && isDigit(s[1]) && s[2] == ':' && isDigit(s[3]) &&
           isDigit(s[4]);
}

bool parseDosLine(std::string_view line, const std::vector<Field>& f, ListingEntry& out) {
    // Needs date, time, "<DIR>" or size, and a name. The name is the rest of the line from field
    // 3, so "01-31-24  09:15PM  <DIR>  My Docs" gives "d---------" and "My Docs". A size with
    // separators ("1,024") fails the line.
    if (f.size() < 4) return false;
    auto text = [&](std::size_t i) { return line.substr(f[i].begin, f[i].end - f[i].begin); };
    if (!isDosDate(text(0)) || !isDosTime(text(1))) return false;
    const std::string_view kind = text(2);
    const bool dir = kind == "<DIR>" || kind == "<dir>";
    if (!dir && !allDigits(kind)) return false;
    out.attribute = dir ? "d---------" : "----------";
    out.name = std::string(line.substr(f[3].begin));
    return true;
}

}  // namespace

bool parseListingLine(std::string_view line, ListingEntry& out) {
    // Dropping the CR keeps CR LF line ends out of the name.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<Field> f = splitFields(line);
    // A Unix attribute such as "drwxr-xr-x" never passes isDosDate, so trying the DOS form first
    // cannot take a Unix line.
    if (parseDosLine(line, f, out)) return true;
    if (f.size() < 8) return false;

    out.attribute = std::string(line.substr(f[0].begin, f[0].end - f[0].begin));
    const std::size_t nameField = nameFieldAfterDate(line, f);
    if (nameField == 0) {
        // Without a date only the last field is kept, so a name with blanks keeps just its last
        // word.
        out.name = std::string(line.substr(f.back().begin, f.back().end - f.back().begin));
    } else {
        // One blank separates the time from the name; blanks beyond it belong to the name.
        out.name = std::string(line.substr(f[nameField - 1].end + 1));
    }
    // The cut is at the first " -> ", so a link whose own name holds " -> " is shortened there. An
    // arrow at index 0 is left alone, so the name never becomes empty.
    if (!out.attribute.empty() && out.attribute[0] == 'l') {
        const std::size_t arrow = out.name.find(" -> ");
        if (arrow != std::string::npos && arrow > 0) out.name.resize(arrow);
    }
    return true;
}

namespace {

std::vector<ListingEntry> parseLines(std::string_view text,
                                     bool (*parseLine)(std::string_view, ListingEntry&)) {
    std::vector<ListingEntry> out;
    ListingEntry e;
    // Every successful parse assigns both fields of e, so the moved-from entry is refilled before
    // it is pushed again. A last line without LF is still parsed, and a trailing LF ends the loop.
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        const std::string_view line = text.substr(0, lf);
        if (parseLine(line, e)) out.push_back(std::move(e));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return out;
}

std::string lowered(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "rwxr-xr-x" from the octal unix.mode fact ("0755", "755"); dashes when it is not one.
std::string permissions(std::string_view octal) {
    std::string out(9, '-');
    // At most five octal digits are read, so the value cannot overflow. Any non-octal digit gives
    // nine dashes.
    if (octal.empty() || octal.size() > 5) return out;
    unsigned mode = 0;
    for (char c : octal) {
        if (c < '0' || c > '7') return std::string(9, '-');
        mode = mode * 8 + static_cast<unsigned>(c - '0');
    }
    static constexpr char kLetters[] = "rwx";
    // Bit 0 tests 1<<8 (owner read) and bit 8 tests 1<<0. "755" is 0b111101101, giving
    // "rwxr-xr-x". Bits above the ninth (the 4 of "4755") are ignored.
    for (int bit = 0; bit < 9; ++bit)
        if (mode & (1u << (8 - bit))) out[static_cast<std::size_t>(bit)] = kLetters[bit % 3];
    return out;
}

}  // namespace

std::vector<ListingEntry> parseListing(std::string_view text) {
    return parseLines(text, parseListingLine);
}

bool parseMlsdLine(std::string_view line, ListingEntry& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t blank = line.find(' ');
    // The name is everything after the first blank and must hold at least one character.
    if (blank == std::string_view::npos || blank + 1 >= line.size()) return false;
    std::string_view facts = line.substr(0, blank);
    std::string type, mode;
    while (!facts.empty()) {
        const std::size_t semi = facts.find(';');
        const std::string_view fact = facts.substr(0, semi);
        const std::size_t eq = fact.find('=');
        // A fact without "=" is skipped, such as the empty one after a trailing ";". Keys and the
        // type are lowered, so "Type=DIR" counts as a folder.
        if (eq != std::string_view::npos) {
            const std::string key = lowered(fact.substr(0, eq));
            if (key == "type") type = lowered(fact.substr(eq + 1));
            if (key == "unix.mode") mode = std::string(fact.substr(eq + 1));
        }
        if (semi == std::string_view::npos) break;
        facts.remove_prefix(semi + 1);
    }
    if (type == "cdir" || type == "pdir") return false;
    char kind = '?';
    if (type == "dir")
        kind = 'd';
    else if (type == "file")
        kind = '-';
    else if (type.rfind("os.unix=slink", 0) == 0 || type.rfind("os.unix=symlink", 0) == 0)
        kind = 'l';
    out.attribute = kind + permissions(mode);
    out.name = std::string(line.substr(blank + 1));
    return true;
}

std::vector<ListingEntry> parseMlsd(std::string_view text) {
    return parseLines(text, parseMlsdLine);
}

}  // namespace sorxfer
