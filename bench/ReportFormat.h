#pragma once
// The text of the closing tables: times in the unit that shows them, columns
// as wide as their widest cell, and no figure for a spread that is undefined.

#include <string>
#include <vector>

namespace bench_support {

// A time in seconds to three significant digits, in ns, µs, ms or s
// ("0.500 ns", "12.3 ns", "1.23 µs", "15.0 ms"); "" for a time that is not a
// number.
std::string durationText(double seconds);

// The rows, one a line, each column as wide as its widest cell (in characters,
// so "µs" counts two): the first column left-aligned, the others right-aligned,
// two blanks between.
std::string alignedTable(const std::vector<std::vector<std::string>>& rows);

// Console rows with every "nan%" or "nan %" (the spread of a figure that is
// always 0, 0/0) and the sign before it turned into blanks, so the columns
// stay; a counter printed inline (" allocs=-nan%") is blanked with its name.
std::string withoutUndefinedSpread(std::string rows);

}  // namespace bench_support
