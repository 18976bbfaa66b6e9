// List files: one entry a line, lines ending in CR LF, CR or LF; blank lines are entries and
// a final line break adds no entry.
#pragma once

#include <string>
#include <vector>

namespace wf {

// Throws wf::Error("Cannot open file " + path) when the file cannot be read.
std::vector<std::string> readListFile(const std::string& path);
// The entries of a list file's bytes.
std::vector<std::string> splitListLines(const std::string& bytes);

// The order in which a sorted list box shows its entries: without regard to case, equal
// entries (duplicates included) kept in file order.
std::vector<std::string> sortedEntries(std::vector<std::string> entries);

}  // namespace wf
