// ReverseText.
#include "ftp/window/ReverseText.h"

namespace sorxfer {

// The string is scanned from its end, so each step takes one code unit, or two when they form a
// surrogate pair.
QString ReverseText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = text.size(); i > 0;) {
        --i;
        // A low surrogate right after a high one is a single character, so the pair is copied high
        // then low, in its own order, and both are skipped.
        if (i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            out += text[i - 1];
            out += text[i];
            --i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace sorxfer
