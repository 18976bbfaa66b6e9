// FTP reply assembly and the reading of reply texts.
#include "ftp/protocol/FtpReply.h"

#include <algorithm>
#include <cctype>

namespace sorxfer {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    // std::tolower takes the byte as unsigned char because a negative char is outside its allowed
    // range (bytes above 0x7f are negative where char is signed).
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Shown in an error message: enough of a hostile line to recognise it, no more.
std::string excerpt(std::string_view line) {
    constexpr std::size_t kMax = 80;
    // At most 80 bytes are kept, with control characters shown as '?', so a 10,000-byte line shows
    // as its first 80 bytes plus "...".
    std::string out = printable(line.substr(0, kMax));
    if (line.size() > kMax) out += "...";
    return out;
}

}  // namespace

ReplyAssembler::ReplyAssembler(std::size_t maxLine, std::size_t maxLines)
    : maxLine_(maxLine), maxLines_(maxLines) {}

// Clears the error too, so the assembler takes bytes again; half lines and unfinished replies of
// the old connection are dropped.
void ReplyAssembler::reset() {
    partial_.clear();
    open_.reset();
    done_.clear();
    error_.clear();
}

void ReplyAssembler::fail(const std::string& why) {
    // Only the first reason is kept; replies already complete in done_ stay available through
    // next().
    if (error_.empty()) error_ = why;
    partial_.clear();
    open_.reset();
}

bool ReplyAssembler::feed(std::string_view bytes) {
    // Each pass takes the bytes up to the next LF; a tail without an LF waits in partial_ for the
    // next call.
    while (!failed() && !bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, lf);
        // Checked before appending, so partial_ never grows past maxLine_ + 1 bytes even if no LF
        // ever comes; with maxLine 8192, 8192 bytes plus a CR pass.
        if (partial_.size() + piece.size() > maxLine_ + 1) {  // +1: the CR of a CR LF
            fail("Reply line from the server is too long");
            break;
        }
        partial_.append(piece);
        if (lf == std::string_view::npos) break;
        bytes.remove_prefix(lf + 1);
        std::string line;
        line.swap(partial_);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Checked again without the CR: 8193 bytes with no CR passed the first test but fail here.
        if (line.size() > maxLine_) {
            fail("Reply line from the server is too long");
            break;
        }
        takeLine(std::move(line));
    }
    return !failed();
}

void ReplyAssembler::takeLine(std::string line) {
    if (!open_) {
        // Outside a multi-line reply each line must open one: "hello" or "600 x" gives code 0 and
        // fails the stream.
        const int code = replyCode(line);
        if (code == 0) {
            fail("Garbled reply from the server: " + excerpt(line));
            return;
        }
        FtpReply reply;
        reply.code = code;
        // A hyphen in the fourth place, as in "211-Features:", opens a multi-line reply that is
        // kept in open_ until its last line.
        const bool more = line.size() > 3 && line[3] == '-';
        reply.lines.push_back(std::move(line));
        if (more)
            open_ = std::move(reply);
        else
            done_.push_back(std::move(reply));
        return;
    }
    // The count includes the first line: with maxLines 2000 a reply holds up to 2000 lines, and
    // the 2001st fails the stream.
    if (open_->lines.size() >= maxLines_) {
        fail("Reply from the server has too many lines");
        return;
    }
    // The last line repeats the code followed by a blank (or nothing).
    const bool last = replyCode(line) == open_->code && (line.size() == 3 || line[3] == ' ');
    open_->lines.push_back(std::move(line));
    // Inner lines may carry any text, even the same code with a hyphen; after "211-Features:" only
    // "211 End" or a bare "211" closes the reply.
    if (last) {
        done_.push_back(std::move(*open_));
        open_.reset();
    }
}

std::optional<FtpReply> ReplyAssembler::next() {
    if (done_.empty()) return std::nullopt;
    FtpReply reply = std::move(done_.front());
    done_.pop_front();
    return reply;
}

int replyCode(std::string_view line) {
    if (line.size() < 3 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2])) return 0;
    if (line[0] < '1' || line[0] > '5') return 0;
    if (line.size() > 3 && line[3] != ' ' && line[3] != '-') return 0;
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

std::string pwdDirectory(std::string_view line) {
    // Example: 257 "/a ""b""" gives /a "b"; a quote that is never closed yields the rest of the
    // line.
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos) return {};
    std::string out;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] != '"') {
            out += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            out += '"';
            ++i;
        } else {
            break;
        }
    }
    return out;
}

std::optional<PasvAddress> pasvAddress(std::string_view line) {
    // The numbers may stand in brackets or not; take the first run of six comma-separated ones.
    std::size_t i = 4 <= line.size() ? 4 : line.size();
    // Scanning starts after the code and its separator, so the "227" itself is never taken as a
    // number.
    while (i < line.size()) {
        if (!isDigit(line[i])) {
            ++i;
            continue;
        }
        int values[6] = {};
        int count = 0;
        std::size_t j = i;
        while (count < 6) {
            std::size_t start = j;
            int v = 0;
            // Each number is read with up to four digits; a number over 255, an empty one or a
            // missing comma ends the run.
            while (j < line.size() && isDigit(line[j]) && j - start < 4)
                v = v * 10 + (line[j++] - '0');
            if (j == start || v > 255) break;
            values[count++] = v;
            if (count < 6) {
                if (j >= line.size() || line[j] != ',') break;
                ++j;
            }
        }
        if (count == 6) {
            PasvAddress a;
            a.host = std::to_string(values[0]) + '.' + std::to_string(values[1]) + '.' +
                     std::to_string(values[2]) + '.' + std::to_string(values[3]);
            a.port = static_cast<std::uint16_t>(values[4] * 256 + values[5]);
            if (a.port == 0) return std::nullopt;
            return a;
        }
        i = j + 1;
    }
    return std::nullopt;
}

std::optional<std::uint16_t> epsvPort(std::string_view line) {
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos || open + 4 >= line.size()) return std::nullopt;
    const char d = line[open + 1];
    // The delimiter is the character after the bracket, which may be anything but a digit, and it
    // must appear three times: "(|||6446|)" gives 6446.
    if (isDigit(d) || line[open + 2] != d || line[open + 3] != d) return std::nullopt;
    std::size_t j = open + 4;
    long v = 0;
    const std::size_t start = j;
    while (j < line.size() && isDigit(line[j]) && j - start < 6) v = v * 10 + (line[j++] - '0');
    // Up to six digits are read, so a seventh digit fails the closing-delimiter test; the port
    // must lie in 1 to 65535.
    if (j == start || j >= line.size() || line[j] != d || v < 1 || v > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(v);
}

std::int64_t transferSize(std::string_view line) {
    // The reply code is no size: "150 (bytes unknown)" states none.
    if (replyCode(line) != 0) line.remove_prefix(std::min<std::size_t>(4, line.size()));
    std::size_t at = std::string_view::npos;
    // In "... (1234 bytes)", the first "byte" is found, and then the blank and the 1234 in front
    // of it are stepped back over.
    for (std::size_t i = 0; i + 4 <= line.size(); ++i) {
        if (lower(line[i]) == 'b' && lower(line[i + 1]) == 'y' && lower(line[i + 2]) == 't' &&
            lower(line[i + 3]) == 'e') {
            at = i;
            break;
        }
    }
    if (at == std::string_view::npos) return 0;
    std::size_t end = at;
    while (end > 0 && !isDigit(line[end - 1])) --end;
    std::size_t begin = end;
    while (begin > 0 && isDigit(line[begin - 1])) --begin;
    if (begin == end) return 0;
    std::int64_t v = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (v > (INT64_MAX - 9) / 10) return 0;  // absurd: no usable total
        v = v * 10 + (line[i] - '0');
    }
    return v;
}

bool featureListed(const FtpReply& reply, std::string_view feature) {
    // Feature lines are the ones between the first and the last, each starting with a blank;
    // the feature's name is the line's first word ("MLST type*;size*;").
    for (std::size_t i = 1; i + 1 < reply.lines.size(); ++i) {
        std::string_view l = reply.lines[i];
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        // The min of the two find results is the first blank or tab; it is npos only when neither
        // occurs, and then the whole rest of the line is the name.
        const std::size_t end = std::min(l.find(' '), l.find('\t'));
        if (end != std::string_view::npos) l = l.substr(0, end);
        if (l.size() != feature.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < l.size() && same; ++k) same = lower(l[k]) == lower(feature[k]);
        if (same) return true;
    }
    return false;
}

bool featuresListUtf8(const FtpReply& reply) {
    return featureListed(reply, "UTF8");
}

std::string printable(std::string_view line) {
    std::string out(line);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        // Tab, CR and LF are replaced too; bytes from 0x80 up are kept, so UTF-8 text survives.
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace sorxfer
