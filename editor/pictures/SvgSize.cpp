// SVG sizes from the attributes of the root element, read without an XML library: the
// prolog (declaration, comments, processing instructions, document type) is skipped, then
// the first element's attributes are taken apart.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "editor/pictures/ImgSize.h"
#include "platform/Error.h"

namespace wrenfold {

namespace {

// The root element must start within this many bytes; a longer prolog is not a picture.
constexpr std::size_t kMaxHead = 256 * 1024;
// Larger lengths are no size a page could use.
constexpr double kMaxLength = 1e9;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A whole number as SVG writes it ("12", "+1.5", ".5e2"); nullopt for anything else.
std::optional<double> number(std::string_view s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A usable length in pixels: a positive number, bare or with "px".
std::optional<double> pixels(std::string_view text) {
    std::string_view s = trim(text);
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    const std::optional<double> v = number(s);
    if (!v || *v <= 0 || *v > kMaxLength) return std::nullopt;
    return v;
}

struct Box {
    double width;
    double height;
};

// "min-x min-y width height", separated by blanks and/or one comma; width and height > 0.
std::optional<Box> viewBox(std::string_view text) {
    double v[4];
    std::string_view s = text;
    for (double& out : v) {
        while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
        if (&out != v && !s.empty() && s.front() == ',') {
            s.remove_prefix(1);
            while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
        }
        std::size_t n = 0;
        while (n < s.size() && !isSpace(s[n]) && s[n] != ',') ++n;
        const std::optional<double> value = number(s.substr(0, n));
        if (!value) return std::nullopt;
        out = *value;
        s.remove_prefix(n);
    }
    if (!trim(s).empty()) return std::nullopt;
    if (v[2] <= 0 || v[3] <= 0 || v[2] > kMaxLength || v[3] > kMaxLength) return std::nullopt;
    return Box{v[2], v[3]};
}

// Moves past the next occurrence of end; false when there is none.
bool skipPast(std::string_view s, std::size_t& i, std::string_view end) {
    const std::size_t at = s.find(end, i);
    if (at == std::string_view::npos) return false;
    i = at + end.size();
    return true;
}

// Moves past a document type declaration, whose internal subset may hold '>' in brackets,
// quotes and comments.
bool skipDoctype(std::string_view s, std::size_t& i) {
    int depth = 0;
    char quote = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (!quote && s.substr(i, 4) == "<!--") {
            if (!skipPast(s, i, "-->")) return false;
            --i;  // the loop steps past the comment's last byte
        } else if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '>' && depth <= 0) {
            ++i;
            return true;
        }
    }
    return false;
}

// The attributes of the root element, when it is an <svg> element (any prefix).
std::optional<std::map<std::string_view, std::string_view>> rootAttributes(std::string_view s) {
    std::size_t i = 0;
    if (s.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    for (;;) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const std::string_view rest = s.substr(i);
        if (rest.substr(0, 2) == "<?") {
            if (!skipPast(s, i, "?>")) return std::nullopt;
        } else if (rest.substr(0, 4) == "<!--") {
            i += 4;
            if (!skipPast(s, i, "-->")) return std::nullopt;
        } else if (rest.substr(0, 9) == "<!DOCTYPE") {
            if (!skipDoctype(s, i)) return std::nullopt;
        } else if (rest.substr(0, 1) == "<") {
            break;
        } else {
            return std::nullopt;
        }
    }
    ++i;
    const std::size_t nameStart = i;
    while (i < s.size() && !isSpace(s[i]) && s[i] != '>' && s[i] != '/') ++i;
    const std::string_view name = s.substr(nameStart, i - nameStart);
    const std::size_t colon = name.rfind(':');
    if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) != "svg")
        return std::nullopt;

    std::map<std::string_view, std::string_view> attributes;
    for (;;) {
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size()) return std::nullopt;  // the start tag never ends
        if (s[i] == '>' || s[i] == '/') return attributes;
        const std::size_t attrStart = i;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') ++i;
        const std::string_view attr = s.substr(attrStart, i - attrStart);
        while (i < s.size() && isSpace(s[i])) ++i;
        if (attr.empty() || i >= s.size() || s[i] != '=') return std::nullopt;
        ++i;
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
        const char quote = s[i++];
        const std::size_t close = s.find(quote, i);
        if (close == std::string_view::npos) return std::nullopt;
        attributes.emplace(attr, s.substr(i, close - i));  // the first of a repeated name counts
        i = close + 1;
    }
}

std::uint32_t rounded(double v) {
    return static_cast<std::uint32_t>(std::max(1.0, std::round(v)));
}

}  // namespace

std::optional<PictureSize> SvgPictureSize(const std::string& fileName) {
    PictureFile file;
    if (!file.open(fileName)) throw wf::Error("Cannot open file " + fileName);
    std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), kMaxHead)),
                     '\0');
    head.resize(file.read(head.data(), head.size()));

    const auto attributes = rootAttributes(head);
    if (!attributes) return std::nullopt;
    auto attribute = [&](std::string_view name) -> std::optional<std::string_view> {
        const auto it = attributes->find(name);
        if (it == attributes->end()) return std::nullopt;
        return it->second;
    };
    // 0 where a length is missing or not in pixels: a usable length is positive.
    const double w = attribute("width") ? pixels(*attribute("width")).value_or(0) : 0;
    const double h = attribute("height") ? pixels(*attribute("height")).value_or(0) : 0;
    if (w > 0 && h > 0) return PictureSize{rounded(w), rounded(h)};

    const auto box = attribute("viewBox") ? viewBox(*attribute("viewBox")) : std::nullopt;
    if (!box) return std::nullopt;
    // One length in pixels sets the scale; the other follows the box's proportions.
    double width = box->width;
    double height = box->height;
    if (w > 0) {
        width = w;
        height = w * box->height / box->width;
    } else if (h > 0) {
        height = h;
        width = h * box->width / box->height;
    }
    if (width > kMaxLength || height > kMaxLength) return std::nullopt;
    return PictureSize{rounded(width), rounded(height)};
}

}  // namespace wrenfold
