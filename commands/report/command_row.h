#pragma once

#include <cstddef>

// Every command a menu item can raise that works through the library: the analysis commands
// and the spelling command, then the set-class commands, then the row commands, then the score
// analysis, one row for each way of cutting a score into segments. The order is that of the rows
// in the command table.
enum class CommandId {
    EnterSet,
    ListOfTrichords,
    ListOfTetrachords,
    ListOfHexachords,
    ZRelatedTrichords,
    ZRelatedTetrachords,
    ZRelatedHexachords,
    CommonTones,
    GeneratedHexachords,
    TrichordalGenerators,
    TrichordalMosaic,
    TetrachordalMosaic,
    HexachordalMosaic,
    TriangRelat,
    GroupPermutations,
    Spell,
    SetClassProfile,
    CompareSets,
    ListOfSetClasses,
    TwelveToneMatrix,
    RowForms,
    RowCombinatoriality,
    RowSegments,
    ScoreByOnsets,
    ScoreByMeasures,
};

// How a command reads its entry.
enum class InputForm {
    None,       // a listing: no prompt at all
    OneGroup,   // one group, trimmed at both ends
    GroupList,  // split on spaces, the token count must equal `groups`
    FilePath,   // a file dialog: the spelling command's, the score analysis's
};

// The texts of one command. A text a command does not have is empty, never null. The prompt
// texts go through the GUI's translation lookup before use; the header and the error text are
// report and Messages text and are never translated.
struct CommandInfo {
    CommandId id;
    InputForm input;
    unsigned groups;  // token count of a group list, else 0
    // The number of pitch classes a one-group entry must have, counted in characters as typed
    // before any set is built (the Z-related searches), else 0.
    unsigned pitchClasses;
    const char* caption;       // for the score analysis: its choice in the segmentation dialog
    const char* message;       // for the file dialog: its message
    const char* defaultValue;  // for the file dialog: the default file name
    const char* busyText;
    const char* refusalCaption;
    const char* refusalMessage;
    // The first line of the report; where the report names the typed groups or the file, the
    // text that comes before them.
    const char* header;
    // The command's own Messages line: for a set of the wrong size (Z-related searches), for a
    // score in which no pitched note sounds (after the file name and a colon).
    const char* errorText;
    const char* wildcard;  // file dialog only
};

constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::ScoreByMeasures) + 1;
