/*
 * Turns figures into the cells and columns of the report and cleans the console rows. Durations
 * are scaled and rounded together, so the unit and the decimals fit the printed number. Table
 * widths and padding both count code points, and the blanking keeps the length of the text.
 */
#include "ReportFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Utf8.h"

namespace bench_support {
namespace {

// The power of ten of the leading digit of `value` (not 0).
int decade(double value) { return static_cast<int>(std::floor(std::log10(std::fabs(value)))); }

double threeDigits(double value)
{
    // Moves the third significant digit to the units place: 12.34 has decade 1, so the scale is 10
    // and 123.4 rounds to 123, giving 12.3.
    const double scale = std::pow(10.0, 2 - decade(value));
    return std::round(value * scale) / scale;
}

}  // namespace

std::string durationText(double seconds)
{
    if (!std::isfinite(seconds))
        return {};
    // Zero has no logarithm, so it must not reach threeDigits.
    if (seconds == 0)
        return "0 ns";
    constexpr const char* kUnits[] = {"ns", "µs", "ms", "s"};
    double value = seconds * 1e9;
    std::size_t unit = 0;
    // Rounded before the unit is chosen, so that 999.96 ns reads 1.00 µs.
    double rounded = threeDigits(value);
    while (std::fabs(rounded) >= 1000 && unit + 1 < std::size(kUnits)) {
        // The unrounded value is scaled and rounded afresh, so rounding errors do not add up. The
        // last unit has no successor, so long times stay in seconds.
        value /= 1000;
        ++unit;
        rounded = threeDigits(value);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %s", std::max(0, 2 - decade(rounded)), rounded, kUnits[unit]);
    return text;
}

std::string alignedTable(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length; the maximum keeps a shorter row from dropping columns already
        // measured.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], engine::utf8::countCodePoints(row[i]));
    }
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - engine::utf8::countCodePoints(row[i]), ' ');
            if (i == 0)
                text += row[i] + pad;
            else
                text += "  " + pad + row[i];
        }
        text += '\n';
    }
    return text;
}

std::string withoutUndefinedSpread(std::string rows)
{
    for (std::size_t at = rows.find("nan"); at != std::string::npos; at = rows.find("nan", at + 1)) {
        std::size_t end = at + 3;
        if (end < rows.size() && rows[end] == ' ')
            ++end;
        // Without a percent sign it is ordinary text, such as part of a name, and the search moves
        // on.
        if (end >= rows.size() || rows[end] != '%')
            continue;
        std::size_t begin = at > 0 && rows[at - 1] == '-' ? at - 1 : at;
        // An equals sign marks an inline counter: for " allocs=-nan%" the start moves back to the
        // "a" after the blank, so the name goes too.
        if (begin > 0 && rows[begin - 1] == '=') {
            const std::size_t blank = rows.find_last_of(" \n", begin - 1);
            begin = blank == std::string::npos ? 0 : blank + 1;
        }
        rows.replace(begin, end + 1 - begin, end + 1 - begin, ' ');
    }
    return rows;
}

}  // namespace bench_support
