// What the list and table wizards share about their grids: the count a Rows or Columns field
// gives, and the text of a cell the grid may lack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrenfold {

// The whole number a Rows or Columns text stands for, as typed (it may be 0 or negative).
// Throws wf::Error("'<text>' is not a valid integer value") for any other text.
int gridCount(std::string_view text);

// The number of grid rows (or columns) that text gives: gridCount, but at least 1.
int gridSize(std::string_view text);

// cells[i], or empty when the grid has no such cell.
const std::string& cellText(const std::vector<std::string>& cells, int i);

}  // namespace wrenfold
