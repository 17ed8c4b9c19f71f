// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments/option_values.h"

// The digit check runs before stoi, so a sign, a space or an over-long string never reaches it.
// Five digits at most keep stoi inside int. With low 1, high 4096 and 5 digits, "0" and "99999"
// give nothing, and "640" gives 640.
std::optional<int> wholeNumberIn(const std::string& text, int low, int high, std::size_t digits) {
    if (text.empty() || text.size() > digits ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(text);
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

std::string fileNameProblem(const std::string& option, const std::string& value, bool written) {
    // Empty text and any text beginning with "-", including "-" itself, are refused. Any other
    // value is accepted unchecked.
    if (!value.empty() && value[0] != '-')
        return {};
    return "'" + option + "' needs the name of a file" + (written ? " to write" : "") + ", not '" +
           value + "'";
}
