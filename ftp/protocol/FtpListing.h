// Parsing of the text a server sends for LIST or MLSD into entries of attribute and name.
// Plain C++: names are the server's bytes, decoded by the caller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorxfer {

struct ListingEntry {
    std::string attribute;  // first field of a Unix line ("drwxr-xr-x"); "d..." for a DOS <DIR>
    std::string name;       // the entry's name, inner and trailing blanks kept
};

// One line of a listing (no line break). Unix long form: at least 8 blank-separated fields;
// the name is the rest of the line after the date and time fields (after the last field when
// no date is recognised), a symbolic link's name the part before " -> ". DOS form:
// "MM-DD-YY  HH:MMxM  <DIR>|size  name". Anything else ("total 12") gives no entry.
bool parseListingLine(std::string_view line, ListingEntry& out);

// Every line of a LIST reply's data, in the server's order (LF or CR LF line ends).
std::vector<ListingEntry> parseListing(std::string_view text);

// One line of an MLSD listing: "fact=value;fact=value; name", the name being everything after
// the first blank, exactly. The attribute is made in the form of a Unix listing's: "d" for
// type=dir, "-" for type=file, "l" for a link the server names as one, "?" for any other type,
// followed by the unix.mode fact's permissions when given ("d---------" without). The entries
// for the folder itself and its parent (type=cdir, type=pdir) give no entry.
bool parseMlsdLine(std::string_view line, ListingEntry& out);
// Every line of an MLSD reply's data, in the server's order.
std::vector<ListingEntry> parseMlsd(std::string_view text);

}  // namespace sorxfer
