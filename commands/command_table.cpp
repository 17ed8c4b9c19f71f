// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/command_table.h"

#include "commands/aggregates/aggregate_commands.h"
#include "commands/catalogues/catalogue_commands.h"
#include "commands/clock/clock_files.h"
#include "commands/combinations/combination_commands.h"
#include "commands/corpus/corpus_commands.h"
#include "commands/mosaics/mosaic_commands.h"
#include "commands/rows/row_commands.h"
#include "commands/scores/score_commands.h"
#include "commands/scores/score_files.h"
#include "commands/sets/set_commands.h"
#include "commands/sounds/play_commands.h"
#include "commands/sounds/play_files.h"
#include "drawing/clock_export.h"
#include "sound/performance.h"
#include "spelling/spell_command.h"

// Pitch classes are typed one character each: 0 to 9 for c up through a, then a and b for a# and
// b, so the default "047" names c, e and g. This is a macro rather than a const array because
// prompts join it to other literals at compile time. For example, "Enter the trichord...\n"
// PC_HINT becomes one string, which an array could not do in an initializer. Editing the hint
// changes every prompt that embeds it, ROW_PROMPT included.
#define PC_HINT "Use 0 for c, 1 for c#, etc.\nFor a# use 'a' and for b use 'b'"
// Shared by the matrix, combinatoriality and segments rows. Their defaults, such as
// "5409728136ab", hold twelve characters with each pitch class once, matching their refusal text.
// The row-forms row asks for two rows and writes its own message instead, appending PC_HINT alone.
#define ROW_PROMPT "Enter the row: the 12 pitch classes, each once...\n" PC_HINT

// The score file dialog offers every kind the reader knows, then each kind alone; the reader
// goes by what a file holds, so any file may be tried.
#define SCORE_FILES                                                                     \
    "Scores (*.musicxml;*.xml;*.mxl;*.mid;*.midi)|*.musicxml;*.xml;*.mxl;*.mid;*.midi|" \
    "MusicXML (*.musicxml;*.xml;*.mxl)|*.musicxml;*.xml;*.mxl|"                         \
    "MIDI (*.mid;*.midi)|*.mid;*.midi|"                                                 \
    "All files (*)|*"

namespace {

// The options of the command line, each list shared by the rows of one command name.

constexpr CommandOption kCutOption = {
    .name = "--by",
    .kind = OptionKind::Cut,
    .help = "cut wherever a note begins (the default) or by measure"};

// How a score is read, for the score and the corpus alike.
constexpr CommandOption kGraceOption = {
    .name = "--grace",
    .kind = OptionKind::Word,
    .value = "WORD",
    .help = "include: count grace notes with the notes they lead to; exclude: the default",
    .words = "exclude include"};

// Both score rows, by onsets and by measures, point at this one array, so an option added here
// appears under either choice. Designated initializers must follow CommandOption's member order,
// and members left out take their defaults; this is why --chart has no .needs and --annotate has
// no bounds. --label names --annotate in .needs, and its .words are the four label styles. For the
// WriteFile options, .words holds file suffixes instead, such as ".svg .png" for --chart.
constexpr CommandOption kScoreOptions[] = {
    kCutOption,
    kGraceOption,
    {.name = "--annotate",
     .kind = OptionKind::WriteFile,
     .value = "OUT",
     .help = "also write the score, labelled, as MusicXML (.mxl compressed)",
     .words = ".musicxml .xml .mxl"},
    {.name = "--label",
     .kind = OptionKind::Word,
     .value = "WORD",
     .help = "what the labels say: tn-type (the default), forte, pcs or name",
     .words = "tn-type forte pcs name",
     .needs = "--annotate"},
    {.name = "--chart",
     .kind = OptionKind::WriteFile,
     .value = "PICTURE",
     .help = "also draw its 20 most frequent set classes (.svg or .png)",
     .words = ".svg .png"},
};

// More threads than this only wait on one another and the disk.
constexpr int kMostJobs = 1024;

// Shared by both corpus rows. It reuses kCutOption and kGraceOption, so cutting and grace notes
// read the same as for a single score, but it has no --annotate or --label. --jobs is a Number
// bounded by .low 1 and .high kMostJobs, 1024. The one-per-core default named in its help is not
// set anywhere in this option. --chart here covers every score read, against one score's chart in
// kScoreOptions.
constexpr CommandOption kCorpusOptions[] = {
    kCutOption,
    kGraceOption,
    {.name = "--jobs",
     .kind = OptionKind::Number,
     .value = "N",
     .help = "read with N threads (default: one per core)",
     .low = 1,
     .high = kMostJobs},
    {.name = "--chart",
     .kind = OptionKind::WriteFile,
     .value = "PICTURE",
     .help = "also draw the 20 most frequent set classes (.svg or .png)",
     .words = ".svg .png"},
};

// The help texts state ranges as numbers, while the bounds come from kMinTempo, kMaxTempo and
// kProgramCount. A change to those constants therefore needs the matching help text changed by
// hand. .needs may hold several names separated by spaces, as "--midi --wav" does for --tempo and
// --program; --soundfont names --wav alone. --soundfont is a ReadFile because the file is read,
// while --midi and --wav are files written.
constexpr CommandOption kPlayOptions[] = {
    {.name = "--midi",
     .kind = OptionKind::WriteFile,
     .value = "FILE",
     .help = "write a Standard MIDI File"},
    {.name = "--wav",
     .kind = OptionKind::WriteFile,
     .value = "FILE",
     .help = "render the notes as a WAV file (both may be given)"},
    {.name = "--tempo",
     .kind = OptionKind::Number,
     .value = "BPM",
     .help = "quarter notes a minute, 20 to 400 (default 100)",
     .low = kMinTempo,
     .high = kMaxTempo,
     .needs = "--midi --wav"},
    {.name = "--program",
     .kind = OptionKind::Number,
     .value = "N",
     .help = "General MIDI instrument, 1 to 128 (default 1, the piano)",
     .low = 1,
     .high = kProgramCount,
     .needs = "--midi --wav"},
    {.name = "--soundfont",
     .kind = OptionKind::ReadFile,
     .value = "FILE",
     .help = "the SoundFont for --wav (default Debian's General MIDI one)",
     .needs = "--wav"},
};

// --size is bounded by kMaxClockPictureSize, but its help states 8192 and a default of 512 by
// hand, so both must follow the constant. --note-names is a Flag with no .value, so it takes no
// argument. The clock row lists "--svg --png" in .needsOne, and kClockAbout says clock prints
// nothing, so the files are its output.
constexpr CommandOption kClockOptions[] = {
    {.name = "--svg",
     .kind = OptionKind::WriteFile,
     .value = "FILE",
     .help = "write the picture as an SVG file"},
    {.name = "--png",
     .kind = OptionKind::WriteFile,
     .value = "FILE",
     .help = "write the picture as a PNG file (both may be given)"},
    {.name = "--size",
     .kind = OptionKind::Number,
     .value = "PIXELS",
     .help = "side of the square picture, 1 to 8192 (default 512)",
     .low = 1,
     .high = kMaxClockPictureSize},
    {.name = "--note-names",
     .kind = OptionKind::Flag,
     .help = "label the clock c, c#, d, ... instead of 0 to b"},
};

// Only the onsets row of corpus sets .about; the measures row of the same name leaves it empty.
// Adjacent literals join into one array, each line ending in a newline. The text lists the CSV
// columns file, measure, offset, pcs, forte_name and tn_type. Both corpus rows set .csv, so a
// change to those columns must be mirrored in this text.
const char kCorpusAbout[] =
    "corpus reads every score file named, and every one in the folders named and their\n"
    "subfolders, on all cores, and reports each file and the set classes across them; a file\n"
    "that cannot be read is named at the end and on standard error. --format=csv gives one\n"
    "row per segment instead: file, measure, offset, pcs, forte_name, tn_type.\n";

// Attached to the one play row, whose entry form is OneGroup for both kinds of input it describes.
// A set is played as a chord and then note by note; a row of 12 distinct pitch classes is played
// as a melody. The text also states the quiet mode when a file option is given, and the JSON
// object naming the files written.
const char kPlayAbout[] =
    "play names the notes of a set (its chord in close position from C4 upward in normal\n"
    "order, then its notes one by one) or of a row (12 distinct pitch classes, played in\n"
    "order as a melody). With a file option it writes them instead and prints nothing; with\n"
    "--format=json, an object naming the files.\n";

// Attached to the clock row. That row has no prompt caption, refusal or report texts, only a
// default value and a .withOptions builder. This text and the option help are therefore all the
// command line says about clock. The JSON form, like play's, is an object naming the files
// written.
const char kClockAbout[] =
    "clock draws the set's members as filled dots joined in circle order, the other pitch\n"
    "classes as hollow dots and every axis of inversional symmetry, with the Tn-type, prime\n"
    "form and interval vector underneath. It prints nothing; with --format=json, an object\n"
    "naming the files. A file is replaced whole or left as it was.\n";

// The rows, each in its parts: the command line, the entry, the prompt, the refusal, the
// report's texts, an appended menu item, the builders. A part a command lacks is left out.
const CommandInfo kCommands[kCommandCount] = {
    // An empty entry leaves nothing to analyse: it is refused like the other bad entries.
    {.id = CommandId::EnterSet,
     .cli = {.name = "analyse", .args = "ENTRY", .summary = "analyse one set"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Enter a set of pitch classes...",
                .message = PC_HINT,
                .defaultValue = "012345",
                .busy = "Analysing set..."},
     .refusal = {.caption = "Enter a set of pitch classes...",
                 .message = "Enter at least one pitch class"},
     .report = {.header = "analysing set..."},
     .build = {.text = enterSet, .json = enterSetJson}},
    {.id = CommandId::ListOfTrichords,
     .cli = {.name = "list", .word = "trichords", .summary = "list a catalogue"},
     .entry = {.input = InputForm::None, .setSize = 3},
     .prompt = {.busy = "Listing trichords..."},
     .report = {.header = "listing trichords..."},
     .build = {.text = catalogueListing, .json = catalogueListingJson}},
    {.id = CommandId::ListOfTetrachords,
     .cli = {.name = "list", .word = "tetrachords"},
     .entry = {.input = InputForm::None, .setSize = 4},
     .prompt = {.busy = "Listing tetrachords..."},
     .report = {.header = "listing tetrachords..."},
     .build = {.text = catalogueListing, .json = catalogueListingJson}},
    {.id = CommandId::ListOfHexachords,
     .cli = {.name = "list", .word = "hexachords"},
     .entry = {.input = InputForm::None, .setSize = 6},
     .prompt = {.busy = "Listing hexachords..."},
     .report = {.header = "listing hexachords..."},
     .build = {.text = catalogueListing, .json = catalogueListingJson}},
    {.id = CommandId::ZRelatedTrichords,
     .cli = {.name = "z-related",
             .word = "trichords",
             .args = "ENTRY",
             .summary = "Z-related sets of ENTRY"},
     .entry = {.input = InputForm::OneGroup, .setSize = 3},
     .prompt = {.caption = "Z-related trichords",
                .message = "Enter the trichord...\n" PC_HINT,
                .defaultValue = "012",
                .busy = "Looking for Z-related trichords..."},
     .refusal = {.caption = "Trichord error", .message = "Only 3 pitch classes entries  allowed"},
     .report = {.header = "looking for Z-related trichords...",
                .error = "invalid trichord specified\n\n"},
     .build = {.text = zRelated, .json = zRelatedJson}},
    {.id = CommandId::ZRelatedTetrachords,
     .cli = {.name = "z-related", .word = "tetrachords", .args = "ENTRY"},
     .entry = {.input = InputForm::OneGroup, .setSize = 4},
     .prompt = {.caption = "Z-related tetrachord",
                .message = "Enter the tetrachord...\n" PC_HINT,
                .defaultValue = "0123",
                .busy = "Looking for Z-related tetrachords..."},
     .refusal = {.caption = "Tetrachord error", .message = "Only 4 pitch classes entries  allowed"},
     .report = {.header = "looking for Z-related tetrachords...",
                .error = "invalid tetrachord specified\n\n"},
     .build = {.text = zRelated, .json = zRelatedJson}},
    {.id = CommandId::ZRelatedHexachords,
     .cli = {.name = "z-related", .word = "hexachords", .args = "ENTRY"},
     .entry = {.input = InputForm::OneGroup, .setSize = 6},
     .prompt = {.caption = "Z-related hexachords",
                .message = "Enter the hexachord...\n" PC_HINT,
                .defaultValue = "012345",
                .busy = "Looking for Z-related hexachords..."},
     .refusal = {.caption = "Hexachord error", .message = "Only 6 pitch classes entries  allowed"},
     .report = {.header = "looking for Z-related hexachords...",
                .error = "invalid hexachord specified\n\n"},
     .build = {.text = zRelated, .json = zRelatedJson}},
    {.id = CommandId::CommonTones,
     .cli = {.name = "common-tones", .args = "ENTRY", .summary = "common tones of 2 groups"},
     .entry = {.input = InputForm::GroupList, .groups = 2},
     .prompt =
         {.caption = "Common tones",
          .message =
              "Enter a string of 2 groups of notes (use <space> as the delimiter)...\n" PC_HINT,
          .defaultValue = "012 0245",
          .busy = "Searching common tones..."},
     .refusal = {.caption = "Common tones error", .message = "Only 2 groups allowed"},
     .report = {.header = "searching common tones for [ "},
     .build = {.text = commonTones, .json = commonTonesJson}},
    {.id = CommandId::GeneratedHexachords,
     .cli = {.name = "generated-hexachords",
             .args = "ENTRY",
             .summary = "hexachords of 2 trichords"},
     .entry = {.input = InputForm::GroupList, .groups = 2},
     .prompt = {.caption = "Hexachordal generation",
                .message =
                    "Enter a string of 2 trichords (use <space> as the delimiter)...\n" PC_HINT,
                .defaultValue = "012 012",
                .busy = "Searching generated hexachords..."},
     .refusal = {.caption = "Hexachordal generation error", .message = "Only 2 trichords allowed"},
     .report = {.header = "searching generated hexachords for [ "},
     .build = {.text = generatedHexachords, .json = generatedHexachordsJson}},
    {.id = CommandId::TrichordalGenerators,
     .cli = {.name = "trichordal-generators",
             .args = "ENTRY",
             .summary = "trichord pairs of a hexachord"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Trichordal generators",
                .message = "Enter the hexachord to slice...\n" PC_HINT,
                .defaultValue = "012345",
                .busy = "Searching trichordal generators..."},
     .refusal = {.caption = "Trichordal generetaors error",
                 .message = "Invalid hexachord specified"},
     .report = {.header = "searching trichordal generators for [ "},
     .build = {.text = trichordalGenerators, .json = trichordalGeneratorsJson}},
    {.id = CommandId::HexachordalMosaic,
     .cli = {.name = "mosaic",
             .word = "hexachordal",
             .args = "ENTRY",
             .summary = "aggregates of 2, 3 or 4 groups"},
     .entry = {.input = InputForm::GroupList, .groups = 2},
     .prompt = {.caption = "Hexachordal mosaic",
                .message =
                    "Enter a string of 2 hexachords (use <space> as the delimiter)...\n" PC_HINT,
                .defaultValue = "012345 012345",
                .busy = "Searching hexachordal mosaics..."},
     .refusal = {.caption = "Mosaic error", .message = "Only 2 hexachords allowed"},
     .report = {.header = "searching hexachordal mosaics on [ "},
     .build = {.text = mosaic, .json = mosaicJson}},
    {.id = CommandId::TetrachordalMosaic,
     .cli = {.name = "mosaic", .word = "tetrachordal", .args = "ENTRY"},
     .entry = {.input = InputForm::GroupList, .groups = 3},
     .prompt = {.caption = "Tetrachordal mosaic",
                .message =
                    "Enter a string of 3 tetrachords (use <space> as the delimiter)...\n" PC_HINT,
                .defaultValue = "0123 0123 0123",
                .busy = "Searching tetrachordal mosaics..."},
     .refusal = {.caption = "Mosaic error", .message = "Only 3 tetrachords allowed"},
     .report = {.header = "searching tetrachordal mosaics on [ "},
     .build = {.text = mosaic, .json = mosaicJson}},
    {.id = CommandId::TrichordalMosaic,
     .cli = {.name = "mosaic", .word = "trichordal", .args = "ENTRY"},
     .entry = {.input = InputForm::GroupList, .groups = 4},
     .prompt = {.caption = "Trichordal mosaic",
                .message =
                    "Enter a string of 4 trichords (use <space> as the delimiter)...\n" PC_HINT,
                .defaultValue = "012 012 012 012",
                .busy = "Searching trichordal mosaics..."},
     .refusal = {.caption = "Mosaic error", .message = "Only 4 trichords allowed"},
     .report = {.header = "searching trichordal mosaics on [ "},
     .build = {.text = mosaic, .json = mosaicJson}},
    {.id = CommandId::TriangularRelationship,
     .cli = {.name = "triangular",
             .args = "ENTRY",
             .summary = "hexachords of an aggregate's trichords"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Enter an aggregate to slice (12 pcs exactly)...",
                .message = PC_HINT,
                .defaultValue = "0123456789ab",
                .busy = "Looking for hexachords..."},
     .refusal = {.caption = "Aggregate error",
                 .message = "Each aggregate should have 12 pitch classes exactly"},
     .report = {.header = "looking for hexachords..."},
     .build = {.text = triangularRelationship, .json = triangularRelationshipJson}},
    {.id = CommandId::GroupPermutations,
     .cli = {.name = "permutations",
             .args = "ENTRY",
             .summary = "reorderings of an aggregate's segments"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Enter an aggregate to slice (12 pcs exactly)...",
                .message = PC_HINT,
                .defaultValue = "0123456789ab",
                .busy = "Calculating permutations..."},
     .refusal = {.caption = "Aggregate error",
                 .message = "Each aggregate should have 12 pitch classes exactly"},
     .report = {.header = "permutating bichords..."},
     .build = {.text = groupPermutations, .json = groupPermutationsJson}},
    {.id = CommandId::Spell,
     .cli = {.name = "spell", .args = "GROUPS_FILE", .summary = "spell a groups file"},
     .entry = {.input = InputForm::FilePath},
     .prompt = {.message = "Load groups",
                .defaultValue = "groups.txt",
                .wildcard = "Text files (*.txt)|*.txt"},
     .build = {.text = spell, .json = spellJson}},
    {.id = CommandId::SetClassProfile,
     .cli = {.name = "profile", .args = "ENTRY", .summary = "set-class profile of one set"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Set class profile",
                .message = "Enter the set to profile...\n" PC_HINT,
                .defaultValue = "0158",
                .busy = "Profiling set class..."},
     .refusal = {.caption = "Set class profile", .message = "Enter at least one pitch class"},
     .report = {.header = "profiling set class..."},
     .menu = {MenuPlace::Analyse, "Set class &profile...",
              "Ask user for a set and report every fact of its set class"},
     .build = {.text = setClassProfile, .json = setClassProfileJson}},
    {.id = CommandId::CompareSets,
     .cli = {.name = "compare", .args = "ENTRY", .summary = "relations of 2 groups"},
     .entry = {.input = InputForm::GroupList, .groups = 2},
     .prompt =
         {.caption = "Compare two sets",
          .message =
              "Enter a string of 2 groups of notes (use <space> as the delimiter)...\n" PC_HINT,
          .defaultValue = "0146 0137",
          .busy = "Comparing sets..."},
     .refusal = {.caption = "Compare two sets",
                 .message = "Enter 2 groups of pitch classes separated by a space"},
     .report = {.header = "comparing sets [ "},
     .menu = {MenuPlace::Analyse, "Compare two sets...",
              "Ask user for 2 groups of notes and report how their set classes relate"},
     .build = {.text = compareSets, .json = compareSetsJson}},
    {.id = CommandId::ListOfSetClasses,
     .cli = {.name = "list",
             .word = "set-classes",
             .args = "N",
             .summary = "set classes of N pitch classes"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "List of set classes",
                .message = "Enter the number of pitch classes (1 to 12)...",
                .defaultValue = "5",
                .busy = "Listing set classes..."},
     .refusal = {.caption = "List of set classes",
                 .message = "Enter a number of pitch classes from 1 to 12"},
     .report = {.header = "listing set classes of cardinality "},
     .menu = {MenuPlace::Analyse, "List of set &classes...",
              "Ask user for a number of pitch classes and list their set classes"},
     .build = {.text = listOfSetClasses, .json = listOfSetClassesJson}},
    {.id = CommandId::TwelveToneMatrix,
     .cli = {.name = "matrix", .args = "ROW", .summary = "twelve-tone matrix and the 48 row forms"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Twelve-tone matrix",
                .message = ROW_PROMPT,
                .defaultValue = "5409728136ab",
                .busy = "Writing the matrix..."},
     .refusal = {.caption = "Row error",
                 .message = "A row holds each of the 12 pitch classes exactly once"},
     .report = {.header = "twelve-tone matrix of [ "},
     .menu = {MenuPlace::Generate, "Twelve-tone &matrix...",
              "Ask user for a row and write its matrix and its 48 forms"},
     .build = {.text = twelveToneMatrixReport, .json = twelveToneMatrixJson}},
    {.id = CommandId::RowForms,
     .cli = {.name = "row-forms",
             .args = "ROW OTHER",
             .summary = "labels under which OTHER is a form of ROW"},
     .entry = {.input = InputForm::GroupList, .groups = 2},
     .prompt =
         {.caption = "Row forms",
          .message =
              "Enter the row and the form to name (use <space> as the delimiter)...\n" PC_HINT,
          .defaultValue = "5409728136ab 9a257061b843",
          .busy = "Looking for row forms..."},
     .refusal = {.caption = "Row error",
                 .message =
                     "Enter 2 rows separated by a space, each with the 12 pitch classes once"},
     .report = {.header = "row forms of [ "},
     .menu = {MenuPlace::Generate, "Row &forms...",
              "Ask user for 2 rows and name the second as a form of the first"},
     .build = {.text = rowFormsReport, .json = rowFormsJson}},
    {.id = CommandId::RowCombinatoriality,
     .cli = {.name = "combinatoriality", .args = "ROW", .summary = "combinatorial forms of a row"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Row combinatoriality",
                .message = ROW_PROMPT,
                .defaultValue = "a50b96137824",
                .busy = "Searching combinatorial forms..."},
     .refusal = {.caption = "Row error",
                 .message = "A row holds each of the 12 pitch classes exactly once"},
     .report = {.header = "combinatoriality of [ "},
     .menu = {MenuPlace::Generate, "Row &combinatoriality...",
              "Ask user for a row and search its combinatorial forms"},
     .build = {.text = rowCombinatorialityReport, .json = rowCombinatorialityJson}},
    {.id = CommandId::RowSegments,
     .cli = {.name = "segments", .args = "ROW", .summary = "set classes of a row's segments"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Row segments",
                .message = ROW_PROMPT,
                .defaultValue = "ba2376845019",
                .busy = "Naming row segments..."},
     .refusal = {.caption = "Row error",
                 .message = "A row holds each of the 12 pitch classes exactly once"},
     .report = {.header = "segments of [ "},
     .menu = {MenuPlace::Generate, "Row &segments...",
              "Ask user for a row and name the set classes of its segments"},
     .build = {.text = rowSegmentsReport, .json = rowSegmentsJson}},
    // A score names its sets in the report, one a line, not in the entry (a file's path).
    {.id = CommandId::ScoreByOnsets,
     .cli = {.name = "score",
             .args = "FILE",
             .summary = "set classes of a score's sonorities",
             .choice = "onsets",
             .options = kScoreOptions,
             .dash = DashEntry::File},
     .entry = {.input = InputForm::FilePath},
     .prompt = {.caption = "By onsets: what sounds wherever a note begins",
                .message = "Open a score",
                .wildcard = SCORE_FILES,
                .busy = "Analysing score..."},
     .refusal = {.caption = "Analyse score", .message = "Name a score file to analyse"},
     .report = {.header = "analysing score ", .error = "no pitched note sounds in this score"},
     .menu = {MenuPlace::Tools, "Analyse &score...",
              "Ask user for a MusicXML or MIDI file and name the set classes of its sonorities"},
     .build = {.text = analyseScore,
               .json = analyseScoreJson,
               .withOptions = analyseScoreWithFiles}},
    {.id = CommandId::ScoreByMeasures,
     .cli = {.name = "score",
             .args = "FILE",
             .choice = "measures",
             .options = kScoreOptions,
             .dash = DashEntry::File},
     .entry = {.input = InputForm::FilePath},
     .prompt = {.caption = "By measures: every pitch class of each measure",
                .message = "Open a score",
                .wildcard = SCORE_FILES,
                .busy = "Analysing score..."},
     .refusal = {.caption = "Analyse score", .message = "Name a score file to analyse"},
     .report = {.header = "analysing score ", .error = "no pitched note sounds in this score"},
     .build = {.text = analyseScore,
               .json = analyseScoreJson,
               .withOptions = analyseScoreWithFiles}},
    // The command line reads any number of files and folders, the window one folder.
    {.id = CommandId::CorpusByOnsets,
     .cli = {.name = "corpus",
             .args = "PATH...",
             .summary = "set classes of every score in files and folders",
             .choice = "onsets",
             .options = kCorpusOptions,
             .dash = DashEntry::Refused,
             .csv = true,
             .about = kCorpusAbout},
     .entry = {.input = InputForm::Folder},
     .prompt = {.caption = "By onsets: what sounds wherever a note begins",
                .message = "Choose a folder of scores",
                .wildcard = SCORE_FILES,
                .busy = "Analysing scores..."},
     .refusal = {.caption = "Analyse folder of scores",
                 .message = "Name a folder of scores to analyse"},
     .report = {.header = "analysing corpus ", .error = "no MusicXML or MIDI file found"},
     .menu = {MenuPlace::Tools, "Analyse &folder of scores...",
              "Ask user for a folder and name the set classes of every score in it"},
     .build = {.text = analyseCorpus, .json = analyseCorpusJson, .watched = analyseCorpusWatched}},
    {.id = CommandId::CorpusByMeasures,
     .cli = {.name = "corpus",
             .args = "PATH...",
             .choice = "measures",
             .options = kCorpusOptions,
             .dash = DashEntry::Refused,
             .csv = true},
     .entry = {.input = InputForm::Folder},
     .prompt = {.caption = "By measures: every pitch class of each measure",
                .message = "Choose a folder of scores",
                .wildcard = SCORE_FILES,
                .busy = "Analysing scores..."},
     .refusal = {.caption = "Analyse folder of scores",
                 .message = "Name a folder of scores to analyse"},
     .report = {.header = "analysing corpus ", .error = "no MusicXML or MIDI file found"},
     .build = {.text = analyseCorpus, .json = analyseCorpusJson, .watched = analyseCorpusWatched}},
    // The window plays the set or row of the Workspace line under the caret, through menu items
    // of its own (Tools > Play, Stop), and asks for no entry.
    {.id = CommandId::Play,
     .cli = {.name = "play",
             .args = "ENTRY",
             .summary = "the notes of a set or row, as MIDI or audio",
             .options = kPlayOptions,
             .about = kPlayAbout},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Play",
                .message = "Enter a set or a row to play...\n" PC_HINT,
                .defaultValue = "047",
                .busy = "Writing the notes..."},
     .refusal = {.caption = "Play", .message = "Enter at least one pitch class"},
     .report = {.header = "playing [ "},
     .build = {.text = playReport, .json = playJson, .withOptions = playToFiles}},
    // The window shows the clock in a pane of its own; the command line draws it into files.
    {.id = CommandId::Clock,
     .cli = {.name = "clock",
             .args = "ENTRY",
             .summary = "draw one set on the pitch-class clock",
             .options = kClockOptions,
             .needsOne = "--svg --png",
             .dash = DashEntry::Refused,
             .about = kClockAbout,
             .examples = "clock 0369 --svg dim7.svg\nclock 047 --png major.png --note-names"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.defaultValue = "047"},
     .build = {.withOptions = drawClockFiles}},
    {.id = CommandId::Complement,
     .cli = {.name = "complement", .args = "ENTRY", .summary = "the complement of one set"},
     .entry = {.input = InputForm::OneGroup},
     .prompt = {.caption = "Complement",
                .message = "Enter the set to complement...\n" PC_HINT,
                .defaultValue = "047",
                .busy = "Complementing set..."},
     .refusal = {.caption = "Complement", .message = "Enter at least one pitch class"},
     .report = {.header = "complement of [ "},
     .menu = {MenuPlace::Analyse, "Complement...",
              "Ask user for a set and report its complement, with its normal order and class"},
     .build = {.text = complementReport, .json = complementJson}},
};

}  // namespace

// These two texts have external linkage, unlike the table, so other files can use them. The
// caption equals the refusal caption of both score rows. The message asks for the cut, which those
// rows offer as the choices onsets and measures.
const char kSegmentationCaption[] = "Analyse score";
const char kSegmentationMessage[] = "Cut the score into segments:";

// Returns the row at the position of id's enumerator value. It is the row for id only while each
// row sits at the index of its own .id, so a row added or moved must go at its enumerator's place.
// The array is declared with kCommandCount rows. With fewer initializers, the rows left unwritten
// are default-initialized rather than rejected at compile time. With more, the build fails.
const CommandInfo& commandInfo(CommandId id) {
    return kCommands[static_cast<std::size_t>(id)];
}

// Together with commandTableEnd, this gives a half-open range that visits each of the
// kCommandCount rows once, in table order. Rows sharing a command-line name need not be adjacent:
// the set-classes row of "list" sits apart from the three catalogue lists. Code that groups rows
// by name cannot rely on their position.
const CommandInfo* commandTableBegin() {
    return kCommands;
}

// One past the last row, so it must never be dereferenced. Because it is computed from
// kCommandCount rather than from the initializers written, the range also covers any default rows
// left unwritten in the table.
const CommandInfo* commandTableEnd() {
    return kCommands + kCommandCount;
}
