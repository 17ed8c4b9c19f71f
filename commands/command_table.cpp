#include "commands/command_table.h"

#define PC_HINT "Use 0 for c, 1 for c#, etc.\nFor a# use 'a' and for b use 'b'"
#define ROW_PROMPT "Enter the row: the 12 pitch classes, each once...\n" PC_HINT
#define ROW_REFUSAL "Row error", "A row holds each of the 12 pitch classes exactly once"

// The score file dialog offers every kind the reader knows, then each kind alone; the reader
// goes by what a file holds, so any file may be tried.
#define SCORE_FILES                                                                     \
    "Scores (*.musicxml;*.xml;*.mxl;*.mid;*.midi)|*.musicxml;*.xml;*.mxl;*.mid;*.midi|" \
    "MusicXML (*.musicxml;*.xml;*.mxl)|*.musicxml;*.xml;*.mxl|"                         \
    "MIDI (*.mid;*.midi)|*.mid;*.midi|"                                                 \
    "All files (*)|*"

namespace {

// clang-format off
const CommandInfo kCommands[kCommandCount] = {
    {CommandId::EnterSet, InputForm::OneGroup, 0, 0,
     "Enter a set of pitch classes...", PC_HINT, "012345",
     "Analysing set...",
     // An empty entry leaves nothing to analyse: it is refused like the other bad entries.
     "Enter a set of pitch classes...", "Enter at least one pitch class",
     "analysing set...", "", ""},
    {CommandId::ListOfTrichords, InputForm::None, 0, 0, "", "", "",
     "Listing trichords...", "", "", "listing trichords...", "", ""},
    {CommandId::ListOfTetrachords, InputForm::None, 0, 0, "", "", "",
     "Listing tetrachords...", "", "", "listing tetrachords...", "", ""},
    {CommandId::ListOfHexachords, InputForm::None, 0, 0, "", "", "",
     "Listing hexachords...", "", "", "listing hexachords...", "", ""},
    {CommandId::ZRelatedTrichords, InputForm::OneGroup, 0, 3,
     "Z-related trichords", "Enter the trichord...\n" PC_HINT, "012",
     "Looking for Z-related trichords...",
     "Trichord error", "Only 3 pitch classes entries  allowed",
     "looking for Z-related trichords...", "invalid trichord specified\n\n", ""},
    {CommandId::ZRelatedTetrachords, InputForm::OneGroup, 0, 4,
     "Z-related tetrachord", "Enter the tetrachord...\n" PC_HINT, "0123",
     "Looking for Z-related tetrachords...",
     "Tetrachord error", "Only 4 pitch classes entries  allowed",
     "looking for Z-related tetrachords...", "invalid tetrachord specified\n\n", ""},
    {CommandId::ZRelatedHexachords, InputForm::OneGroup, 0, 6,
     "Z-related hexachords", "Enter the hexachord...\n" PC_HINT, "012345",
     "Looking for Z-related hexachords...",
     "Hexachord error", "Only 6 pitch classes entries  allowed",
     "looking for Z-related hexachords...", "invalid hexachord specified\n\n", ""},
    {CommandId::CommonTones, InputForm::GroupList, 2, 0,
     "Common tones",
     "Enter a string of 2 groups of notes (use <space> as the delimiter)...\n" PC_HINT,
     "012 0245", "Searching common tones...",
     "Common tones error", "Only 2 groups allowed",
     "searching common tones for [ ", "", ""},
    {CommandId::GeneratedHexachords, InputForm::GroupList, 2, 0,
     "Hexachordal generation",
     "Enter a string of 2 trichords (use <space> as the delimiter)...\n" PC_HINT,
     "012 012", "Searching generated hexachords...",
     "Hexachordal generation error", "Only 2 trichords allowed",
     "searching generated hexachords for [ ", "", ""},
    {CommandId::TrichordalGenerators, InputForm::OneGroup, 0, 0,
     "Trichordal generators", "Enter the hexachord to slice...\n" PC_HINT, "012345",
     "Searching trichordal generators...",
     "Trichordal generetaors error", "Invalid hexachord specified",
     "searching trichordal generators for [ ", "", ""},
    {CommandId::TrichordalMosaic, InputForm::GroupList, 4, 0,
     "Trichordal mosaic",
     "Enter a string of 4 trichords (use <space> as the delimiter)...\n" PC_HINT,
     "012 012 012 012", "Searching trichordal mosaics...",
     "Mosaic error", "Only 4 trichords allowed",
     "searching trichordal mosaics on [ ", "", ""},
    {CommandId::TetrachordalMosaic, InputForm::GroupList, 3, 0,
     "Tetrachordal mosaic",
     "Enter a string of 3 tetrachords (use <space> as the delimiter)...\n" PC_HINT,
     "0123 0123 0123", "Searching tetrachordal mosaics...",
     "Mosaic error", "Only 3 tetrachords allowed",
     "searching tetrachordal mosaics on [ ", "", ""},
    {CommandId::HexachordalMosaic, InputForm::GroupList, 2, 0,
     "Hexachordal mosaic",
     "Enter a string of 2 hexachords (use <space> as the delimiter)...\n" PC_HINT,
     "012345 012345", "Searching hexachordal mosaics...",
     "Mosaic error", "Only 2 hexachords allowed",
     "searching hexachordal mosaics on [ ", "", ""},
    {CommandId::TriangRelat, InputForm::OneGroup, 0, 0,
     "Enter an aggregate to slice (12 pcs exactly)...", PC_HINT, "0123456789ab",
     "Looking for hexachords...",
     "Aggregate error", "Each aggregate should have 12 pitch classes exactly",
     "looking for hexachords...", "", ""},
    {CommandId::GroupPermutations, InputForm::OneGroup, 0, 0,
     "Enter an aggregate to slice (12 pcs exactly)...", PC_HINT, "0123456789ab",
     "Calculating permutations...",
     "Aggregate error", "Each aggregate should have 12 pitch classes exactly",
     "permutating bichords...", "", ""},
    {CommandId::Spell, InputForm::FilePath, 0, 0,
     "", "Load groups", "groups.txt", "", "", "", "", "",
     "Text files (*.txt)|*.txt"},
    {CommandId::SetClassProfile, InputForm::OneGroup, 0, 0,
     "Set class profile", "Enter the set to profile...\n" PC_HINT, "0158",
     "Profiling set class...",
     "Set class profile", "Enter at least one pitch class",
     "profiling set class...", "", ""},
    {CommandId::CompareSets, InputForm::GroupList, 2, 0,
     "Compare two sets",
     "Enter a string of 2 groups of notes (use <space> as the delimiter)...\n" PC_HINT,
     "0146 0137", "Comparing sets...",
     "Compare two sets", "Enter 2 groups of pitch classes separated by a space",
     "comparing sets [ ", "", ""},
    {CommandId::ListOfSetClasses, InputForm::OneGroup, 0, 0,
     "List of set classes", "Enter the number of pitch classes (1 to 12)...", "5",
     "Listing set classes...",
     "List of set classes", "Enter a number of pitch classes from 1 to 12",
     "listing set classes of cardinality ", "", ""},
    {CommandId::TwelveToneMatrix, InputForm::OneGroup, 0, 0,
     "Twelve-tone matrix", ROW_PROMPT, "5409728136ab",
     "Writing the matrix...", ROW_REFUSAL,
     "twelve-tone matrix of [ ", "", ""},
    {CommandId::RowForms, InputForm::GroupList, 2, 0,
     "Row forms",
     "Enter the row and the form to name (use <space> as the delimiter)...\n" PC_HINT,
     "5409728136ab 9a257061b843", "Looking for row forms...",
     "Row error", "Enter 2 rows separated by a space, each with the 12 pitch classes once",
     "row forms of [ ", "", ""},
    {CommandId::RowCombinatoriality, InputForm::OneGroup, 0, 0,
     "Row combinatoriality", ROW_PROMPT, "a50b96137824",
     "Searching combinatorial forms...", ROW_REFUSAL,
     "combinatoriality of [ ", "", ""},
    {CommandId::RowSegments, InputForm::OneGroup, 0, 0,
     "Row segments", ROW_PROMPT, "ba2376845019",
     "Naming row segments...", ROW_REFUSAL,
     "segments of [ ", "", ""},
    {CommandId::ScoreByOnsets, InputForm::FilePath, 0, 0,
     "By onsets: what sounds wherever a note begins", "Open a score", "",
     "Analysing score...",
     "Analyse score", "Name a score file to analyse",
     "analysing score ", "no pitched note sounds in this score", SCORE_FILES},
    {CommandId::ScoreByMeasures, InputForm::FilePath, 0, 0,
     "By measures: every pitch class of each measure", "Open a score", "",
     "Analysing score...",
     "Analyse score", "Name a score file to analyse",
     "analysing score ", "no pitched note sounds in this score", SCORE_FILES},
};

const RowFaultTexts kRowFaults = {
    "Character %1, '%2', is not a pitch class",
    "Pitch class %1 is entered twice",
    "%1 of the 12 pitch classes entered, %2 missing",
    "No pitch class entered",
    "First row: ",
    "Second row: ",
};
// clang-format on

}  // namespace

const char kSegmentationCaption[] = "Analyse score";
const char kSegmentationMessage[] = "Cut the score into segments:";

const CommandInfo& commandInfo(CommandId id) {
    return kCommands[static_cast<std::size_t>(id)];
}

const CommandInfo* commandTableBegin() {
    return kCommands;
}

const CommandInfo* commandTableEnd() {
    return kCommands + kCommandCount;
}

const RowFaultTexts& rowFaultTexts() {
    return kRowFaults;
}
