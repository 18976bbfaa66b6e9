// The skeleton of a new HTML page: its lines from the New dialog's values, appended to an
// empty document with the caret left where the page's content goes.
#pragma once

#include <cstdint>
#include <string>

#include "editor/document/EditorOps.h"

namespace wrenfold {

// The page's values as the dialog gathered them: texts in the document's bytes, colours as
// RGB values 00BBGGRR (the colour dialog's form).
struct NewPageValues {
    std::string title;
    std::string description;               // empty: no description META line
    std::string keywords;                  // empty: no keywords META line
    std::string backgroundImage;           // empty: no background attribute
    std::uint32_t background = 0xFFFFFF;   // white
    std::uint32_t text = 0x000000;         // black
    std::uint32_t link = 0xFF0000;         // blue
    std::uint32_t visitedLink = 0x800080;  // purple
    std::uint32_t activeLink = 0x0000FF;   // red
};

// The BODY line, without its line break: named colours by name, others as #RRGGBB.
std::string newPageBodyTag(const NewPageValues& values);

// Appends the skeleton to the end of the document, one line (with CR LF) per edit, then puts
// the caret at the start of the middle one of the three empty lines inside the BODY element.
// The texts go in as given: nothing is escaped. openTag receives the BODY line.
void appendNewPage(EditorOps& editor, const NewPageValues& values, std::string& openTag);

}  // namespace wrenfold
