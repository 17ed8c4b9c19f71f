#pragma once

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
