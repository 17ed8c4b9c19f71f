// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/command_table.h"

#include "commands/aggregates/aggregate_commands.h"
#include "commands/catalogues/catalogue_commands.h"
#include "commands/combinations/combination_commands.h"
#include "commands/corpus/corpus_commands.h"
#include "commands/mosaics/mosaic_commands.h"
#include "commands/rows/row_commands.h"
#include "commands/scores/score_commands.h"
#include "commands/sets/set_commands.h"
#include "commands/sounds/play_commands.h"
#include "spelling/spell_command.h"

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

// The commands the specified menus raise have their menu items there already.
#define NO_MENU \
    { MenuPlace::None, "", "" }

namespace {

// Each row: identifier; command line (name, word, arguments, help line, --by choice); entry form,
// group count, set size and the set it names; prompt caption, message and default; busy text;
// refusal caption and message; report header; error text; file wildcard; appended menu item;
// text and JSON builders; for a command that may run long, the text builder under a progress
// dialog.
// clang-format off
const CommandInfo kCommands[kCommandCount] = {
    {CommandId::EnterSet,
     {"analyse", "", "ENTRY", "analyse one set", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Enter a set of pitch classes...", PC_HINT, "012345",
     "Analysing set...",
     // An empty entry leaves nothing to analyse: it is refused like the other bad entries.
     "Enter a set of pitch classes...", "Enter at least one pitch class",
     "analysing set...", "", "", NO_MENU,
     enterSet, enterSetJson},
    {CommandId::ListOfTrichords,
     {"list", "trichords", "", "list a catalogue", ""},
     InputForm::None, 0, 3, EntrySet::None,
     "", "", "",
     "Listing trichords...", "", "", "listing trichords...", "", "", NO_MENU,
     catalogueListing, catalogueListingJson},
    {CommandId::ListOfTetrachords,
     {"list", "tetrachords", "", "", ""},
     InputForm::None, 0, 4, EntrySet::None,
     "", "", "",
     "Listing tetrachords...", "", "", "listing tetrachords...", "", "", NO_MENU,
     catalogueListing, catalogueListingJson},
    {CommandId::ListOfHexachords,
     {"list", "hexachords", "", "", ""},
     InputForm::None, 0, 6, EntrySet::None,
     "", "", "",
     "Listing hexachords...", "", "", "listing hexachords...", "", "", NO_MENU,
     catalogueListing, catalogueListingJson},
    {CommandId::ZRelatedTrichords,
     {"z-related", "trichords", "ENTRY", "Z-related sets of ENTRY", ""},
     InputForm::OneGroup, 0, 3, EntrySet::WholeEntry,
     "Z-related trichords", "Enter the trichord...\n" PC_HINT, "012",
     "Looking for Z-related trichords...",
     "Trichord error", "Only 3 pitch classes entries  allowed",
     "looking for Z-related trichords...", "invalid trichord specified\n\n", "", NO_MENU,
     zRelated, zRelatedJson},
    {CommandId::ZRelatedTetrachords,
     {"z-related", "tetrachords", "ENTRY", "", ""},
     InputForm::OneGroup, 0, 4, EntrySet::WholeEntry,
     "Z-related tetrachord", "Enter the tetrachord...\n" PC_HINT, "0123",
     "Looking for Z-related tetrachords...",
     "Tetrachord error", "Only 4 pitch classes entries  allowed",
     "looking for Z-related tetrachords...", "invalid tetrachord specified\n\n", "", NO_MENU,
     zRelated, zRelatedJson},
    {CommandId::ZRelatedHexachords,
     {"z-related", "hexachords", "ENTRY", "", ""},
     InputForm::OneGroup, 0, 6, EntrySet::WholeEntry,
     "Z-related hexachords", "Enter the hexachord...\n" PC_HINT, "012345",
     "Looking for Z-related hexachords...",
     "Hexachord error", "Only 6 pitch classes entries  allowed",
     "looking for Z-related hexachords...", "invalid hexachord specified\n\n", "", NO_MENU,
     zRelated, zRelatedJson},
    {CommandId::CommonTones,
     {"common-tones", "", "ENTRY", "common tones of 2 groups", ""},
     InputForm::GroupList, 2, 0, EntrySet::FirstGroup,
     "Common tones",
     "Enter a string of 2 groups of notes (use <space> as the delimiter)...\n" PC_HINT,
     "012 0245", "Searching common tones...",
     "Common tones error", "Only 2 groups allowed",
     "searching common tones for [ ", "", "", NO_MENU,
     commonTones, commonTonesJson},
    {CommandId::GeneratedHexachords,
     {"generated-hexachords", "", "ENTRY", "hexachords of 2 trichords", ""},
     InputForm::GroupList, 2, 0, EntrySet::FirstGroup,
     "Hexachordal generation",
     "Enter a string of 2 trichords (use <space> as the delimiter)...\n" PC_HINT,
     "012 012", "Searching generated hexachords...",
     "Hexachordal generation error", "Only 2 trichords allowed",
     "searching generated hexachords for [ ", "", "", NO_MENU,
     generatedHexachords, generatedHexachordsJson},
    {CommandId::TrichordalGenerators,
     {"trichordal-generators", "", "ENTRY", "trichord pairs of a hexachord", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Trichordal generators", "Enter the hexachord to slice...\n" PC_HINT, "012345",
     "Searching trichordal generators...",
     "Trichordal generetaors error", "Invalid hexachord specified",
     "searching trichordal generators for [ ", "", "", NO_MENU,
     trichordalGenerators, trichordalGeneratorsJson},
    {CommandId::HexachordalMosaic,
     {"mosaic", "hexachordal", "ENTRY", "aggregates of 2, 3 or 4 groups", ""},
     InputForm::GroupList, 2, 0, EntrySet::FirstGroup,
     "Hexachordal mosaic",
     "Enter a string of 2 hexachords (use <space> as the delimiter)...\n" PC_HINT,
     "012345 012345", "Searching hexachordal mosaics...",
     "Mosaic error", "Only 2 hexachords allowed",
     "searching hexachordal mosaics on [ ", "", "", NO_MENU,
     mosaic, mosaicJson},
    {CommandId::TetrachordalMosaic,
     {"mosaic", "tetrachordal", "ENTRY", "", ""},
     InputForm::GroupList, 3, 0, EntrySet::FirstGroup,
     "Tetrachordal mosaic",
     "Enter a string of 3 tetrachords (use <space> as the delimiter)...\n" PC_HINT,
     "0123 0123 0123", "Searching tetrachordal mosaics...",
     "Mosaic error", "Only 3 tetrachords allowed",
     "searching tetrachordal mosaics on [ ", "", "", NO_MENU,
     mosaic, mosaicJson},
    {CommandId::TrichordalMosaic,
     {"mosaic", "trichordal", "ENTRY", "", ""},
     InputForm::GroupList, 4, 0, EntrySet::FirstGroup,
     "Trichordal mosaic",
     "Enter a string of 4 trichords (use <space> as the delimiter)...\n" PC_HINT,
     "012 012 012 012", "Searching trichordal mosaics...",
     "Mosaic error", "Only 4 trichords allowed",
     "searching trichordal mosaics on [ ", "", "", NO_MENU,
     mosaic, mosaicJson},
    {CommandId::TriangularRelationship,
     {"triangular", "", "ENTRY", "hexachords of an aggregate's trichords", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Enter an aggregate to slice (12 pcs exactly)...", PC_HINT, "0123456789ab",
     "Looking for hexachords...",
     "Aggregate error", "Each aggregate should have 12 pitch classes exactly",
     "looking for hexachords...", "", "", NO_MENU,
     triangularRelationship, triangularRelationshipJson},
    {CommandId::GroupPermutations,
     {"permutations", "", "ENTRY", "reorderings of an aggregate's segments", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Enter an aggregate to slice (12 pcs exactly)...", PC_HINT, "0123456789ab",
     "Calculating permutations...",
     "Aggregate error", "Each aggregate should have 12 pitch classes exactly",
     "permutating bichords...", "", "", NO_MENU,
     groupPermutations, groupPermutationsJson},
    {CommandId::Spell,
     {"spell", "", "GROUPS_FILE", "spell a groups file", ""},
     InputForm::FilePath, 0, 0, EntrySet::None,
     "", "Load groups", "groups.txt", "", "", "", "", "",
     "Text files (*.txt)|*.txt", NO_MENU,
     spell, spellJson},
    {CommandId::SetClassProfile,
     {"profile", "", "ENTRY", "set-class profile of one set", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntryOrNoteNames,
     "Set class profile", "Enter the set to profile...\n" PC_HINT, "0158",
     "Profiling set class...",
     "Set class profile", "Enter at least one pitch class",
     "profiling set class...", "", "",
     {MenuPlace::Analyse, "Set class &profile...",
      "Ask user for a set and report every fact of its set class"},
     setClassProfile, setClassProfileJson},
    {CommandId::CompareSets,
     {"compare", "", "ENTRY", "relations of 2 groups", ""},
     InputForm::GroupList, 2, 0, EntrySet::FirstGroupOrNoteNames,
     "Compare two sets",
     "Enter a string of 2 groups of notes (use <space> as the delimiter)...\n" PC_HINT,
     "0146 0137", "Comparing sets...",
     "Compare two sets", "Enter 2 groups of pitch classes separated by a space",
     "comparing sets [ ", "", "",
     {MenuPlace::Analyse, "Compare two sets...",
      "Ask user for 2 groups of notes and report how their set classes relate"},
     compareSets, compareSetsJson},
    {CommandId::ListOfSetClasses,
     {"list", "set-classes", "N", "set classes of N pitch classes", ""},
     InputForm::OneGroup, 0, 0, EntrySet::None,
     "List of set classes", "Enter the number of pitch classes (1 to 12)...", "5",
     "Listing set classes...",
     "List of set classes", "Enter a number of pitch classes from 1 to 12",
     "listing set classes of cardinality ", "", "",
     {MenuPlace::Analyse, "List of set &classes...",
      "Ask user for a number of pitch classes and list their set classes"},
     listOfSetClasses, listOfSetClassesJson},
    {CommandId::TwelveToneMatrix,
     {"matrix", "", "ROW", "twelve-tone matrix and the 48 row forms", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Twelve-tone matrix", ROW_PROMPT, "5409728136ab",
     "Writing the matrix...", ROW_REFUSAL,
     "twelve-tone matrix of [ ", "", "",
     {MenuPlace::Generate, "Twelve-tone &matrix...",
      "Ask user for a row and write its matrix and its 48 forms"},
     twelveToneMatrixReport, twelveToneMatrixJson},
    {CommandId::RowForms,
     {"row-forms", "", "ROW OTHER", "labels under which OTHER is a form of ROW", ""},
     InputForm::GroupList, 2, 0, EntrySet::FirstGroup,
     "Row forms",
     "Enter the row and the form to name (use <space> as the delimiter)...\n" PC_HINT,
     "5409728136ab 9a257061b843", "Looking for row forms...",
     "Row error", "Enter 2 rows separated by a space, each with the 12 pitch classes once",
     "row forms of [ ", "", "",
     {MenuPlace::Generate, "Row &forms...",
      "Ask user for 2 rows and name the second as a form of the first"},
     rowFormsReport, rowFormsJson},
    {CommandId::RowCombinatoriality,
     {"combinatoriality", "", "ROW", "combinatorial forms of a row", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Row combinatoriality", ROW_PROMPT, "a50b96137824",
     "Searching combinatorial forms...", ROW_REFUSAL,
     "combinatoriality of [ ", "", "",
     {MenuPlace::Generate, "Row &combinatoriality...",
      "Ask user for a row and search its combinatorial forms"},
     rowCombinatorialityReport, rowCombinatorialityJson},
    {CommandId::RowSegments,
     {"segments", "", "ROW", "set classes of a row's segments", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Row segments", ROW_PROMPT, "ba2376845019",
     "Naming row segments...", ROW_REFUSAL,
     "segments of [ ", "", "",
     {MenuPlace::Generate, "Row &segments...",
      "Ask user for a row and name the set classes of its segments"},
     rowSegmentsReport, rowSegmentsJson},
    // A score names its sets in the report, one a line, not in the entry (a file's path).
    {CommandId::ScoreByOnsets,
     {"score", "", "FILE", "set classes of a score's sonorities", "onsets"},
     InputForm::FilePath, 0, 0, EntrySet::None,
     "By onsets: what sounds wherever a note begins", "Open a score", "",
     "Analysing score...",
     "Analyse score", "Name a score file to analyse",
     "analysing score ", "no pitched note sounds in this score", SCORE_FILES,
     {MenuPlace::Tools, "Analyse &score...",
      "Ask user for a MusicXML or MIDI file and name the set classes of its sonorities"},
     analyseScore, analyseScoreJson},
    {CommandId::ScoreByMeasures,
     {"score", "", "FILE", "", "measures"},
     InputForm::FilePath, 0, 0, EntrySet::None,
     "By measures: every pitch class of each measure", "Open a score", "",
     "Analysing score...",
     "Analyse score", "Name a score file to analyse",
     "analysing score ", "no pitched note sounds in this score", SCORE_FILES, NO_MENU,
     analyseScore, analyseScoreJson},
    // The command line reads any number of files and folders, the window one folder.
    {CommandId::CorpusByOnsets,
     {"corpus", "", "PATH...", "set classes of every score in files and folders", "onsets"},
     InputForm::Folder, 0, 0, EntrySet::None,
     "By onsets: what sounds wherever a note begins", "Choose a folder of scores", "",
     "Analysing scores...",
     "Analyse folder of scores", "Name a folder of scores to analyse",
     "analysing corpus ", "no MusicXML or MIDI file found", "",
     {MenuPlace::Tools, "Analyse &folder of scores...",
      "Ask user for a folder and name the set classes of every score in it"},
     analyseCorpus, analyseCorpusJson, analyseCorpusWatched},
    {CommandId::CorpusByMeasures,
     {"corpus", "", "PATH...", "", "measures"},
     InputForm::Folder, 0, 0, EntrySet::None,
     "By measures: every pitch class of each measure", "Choose a folder of scores", "",
     "Analysing scores...",
     "Analyse folder of scores", "Name a folder of scores to analyse",
     "analysing corpus ", "no MusicXML or MIDI file found", "", NO_MENU,
     analyseCorpus, analyseCorpusJson, analyseCorpusWatched},
    // The window plays the set or row of the Workspace line under the caret, through menu items
    // of its own (Tools > Play, Stop), and asks for no entry.
    {CommandId::Play,
     {"play", "", "ENTRY [--midi FILE] [--wav FILE]", "the notes of a set or row, as MIDI or audio", ""},
     InputForm::OneGroup, 0, 0, EntrySet::WholeEntry,
     "Play", "Enter a set or a row to play...\n" PC_HINT, "047",
     "Writing the notes...",
     "Play", "Enter at least one pitch class",
     "playing [ ", "", "", NO_MENU,
     playReport, playJson},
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
