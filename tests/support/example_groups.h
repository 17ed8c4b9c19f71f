// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A complete groups file: two groups, one with a comment, a Separator, and comment lines
// of both kinds.
inline constexpr char kExampleGroups[] = R"(#groups for the spelling command
[Global]
Groups = 2
OutputFile = spelling.txt
LilyPondFile = spelling.ly
Separator = Trichord

[Group1]
T0 = c
Sets = 2
Set0 = 047
Set1 = 269
Comment = opening chords

; the second group starts on F sharp
[Group2]
T0 = f#
Sets = 1
Set0 = 0123456789ab
)";

namespace example_groups_detail {

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::string::size_type at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("not in the example groups file: " + from);
    return text.replace(at, from.size(), to);
}

}  // namespace example_groups_detail

// The example with the first occurrence of `from` replaced by `to`. A `from` that the example
// does not hold is a mistake in the test, and throws.
inline std::string exampleGroupsWith(const std::string& from, const std::string& to) {
    return example_groups_detail::replaced(kExampleGroups, from, to);
}

// The example with its report written to `report` and its LilyPond score to `score`.
inline std::string exampleGroupsWritingTo(const std::string& report, const std::string& score) {
    using example_groups_detail::replaced;
    return replaced(replaced(kExampleGroups, "OutputFile = spelling.txt", "OutputFile = " + report),
                    "LilyPondFile = spelling.ly", "LilyPondFile = " + score);
}
