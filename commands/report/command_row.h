// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/command_options.h"
#include "commands/report/outcome.h"
#include "commands/report/progress_watch.h"

// Every command that works through the library, in the order of the rows of the command table
// (commands/command_table.cpp): the analysis commands and the spelling command, then the
// set-class commands, the row commands, the score analysis and the corpus analysis, one row for
// each way of cutting a score into segments; then the notes a set or row plays, the clock's
// pictures of a set, and a set's complement. A new command goes at the end, so that the menu
// identifiers of the others stay as they are.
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
    HexachordalMosaic,
    TetrachordalMosaic,
    TrichordalMosaic,
    TriangularRelationship,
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
    CorpusByOnsets,
    CorpusByMeasures,
    Play,
    Clock,
    Complement,
};

constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::Complement) + 1;

// How a command reads its entry.
enum class InputForm {
    None,       // a listing: no prompt at all
    OneGroup,   // one group, trimmed at both ends
    GroupList,  // split on spaces, the token count must equal `groups`
    FilePath,   // a file dialog: the spelling command's, the score analysis's
    // A folder dialog; on the command line any number of files and folders (the corpus
    // analysis). The entry is one path.
    Folder,
};

// The menu a command without a menu item of its own is appended to, after a separator.
enum class MenuPlace { None, Analyse, Generate, Tools };

// What a lone "-" in place of the entry means on the command line.
enum class DashEntry {
    Batch,    // one entry per line of standard input
    File,     // the file is standard input: the builder reads it
    Refused,  // nothing: the command takes no entry from standard input
};

// How the command line names a command: `tonfeld-cli NAME [WORD] ARGS`. Rows that share a name
// are told apart by their word, or, where the words are empty, by `--by CHOICE`, the first row
// being the default.
struct CliForm {
    const char* name;
    const char* word = "";
    const char* args = "";     // what follows, as the help writes it: "ENTRY", "ROW OTHER"
    const char* summary = "";  // the help's description; empty on a row the line before covers
    const char* choice = "";
    CommandOptions options = {};
    // Options of which one must be given, separated by spaces: the command does nothing else.
    const char* needsOne = "";
    DashEntry dash = DashEntry::Batch;
    bool csv = false;  // answers --format=csv: one row per segment
    // The help's paragraph on what the command does, beyond its summary; empty for most.
    const char* about = "";
    // The help's examples, one a line, after the command's name; empty: the prompt's default.
    const char* examples = "";
};

// The menu item a command gets when no specified menu item raises it.
struct MenuItem {
    MenuPlace place = MenuPlace::None;
    const char* label = "";
    const char* help = "";
};

struct CommandInfo;

// Turns the entry as typed (or a file's path) into the outcome; `busy` hears when the work
// starts. Each command has a text builder (the Workspace report) and a JSON builder.
using Builder = Outcome (*)(const CommandInfo& row, const std::string& entry,
                            const BusyStart& busy);

// A builder for work long enough to want a progress dialog: it tells `progress` how far it got
// and stops early when told to, and tells `found` what it counted when it makes a report.
using WatchedBuilder = Outcome (*)(const CommandInfo& row, const std::string& entry,
                                   const ProgressWatch& progress, const FoundWatch& found);

// The command run with options given on the command line (files to write besides the report,
// or instead of it), as text or, with `json`, as one JSON object.
using OptionsBuilder = Outcome (*)(const CommandInfo& row, const std::string& entry,
                                   const GivenOptions& options, bool json);

// How the entry is read.
struct EntryForm {
    InputForm input = InputForm::None;
    unsigned groups = 0;  // token count of a group list, else 0
    // The size of the sets the command is about: the catalogue a listing shows; for a Z-related
    // search, the number of pitch classes its entry must have, counted in characters as typed
    // before any set is built; else 0.
    unsigned setSize = 0;
};

// The GUI's dialog for the entry, and what shows while the command works. The texts go through
// the GUI's translation lookup before use.
struct Prompt {
    const char* caption = "";       // for the score analysis: its choice in the segmentation dialog
    const char* message = "";       // for the file dialog: its message
    const char* defaultValue = "";  // also the help's worked example
    // The file dialog's filters; for the corpus the kinds of file read in a folder.
    const char* wildcard = "";
    const char* busy = "";
};

// The message box of an entry the command will not take.
struct Refusal {
    const char* caption = "";
    const char* message = "";
};

// Report and Messages text, never translated.
struct ReportTexts {
    // The first line of the report; where the report names the typed groups or the file, the
    // text that comes before them.
    const char* header = "";
    // The command's own Messages line: for a set of the wrong size (Z-related searches), for a
    // score in which no pitched note sounds (after the file name and a colon).
    const char* error = "";
};

struct Builders {
    Builder text = nullptr;  // null for a command that only writes files (the clock)
    Builder json = nullptr;
    // Where set, the GUI runs the text form through this one, under a progress dialog that can
    // stop it; null for every command quick enough for the busy indicator.
    WatchedBuilder watched = nullptr;
    // Where set, the command line runs the command through this one when options are given.
    OptionsBuilder withOptions = nullptr;
};

// One row of the command table: all there is to know of a command, in parts named where the
// table writes them. A text a command does not have is empty, never null.
struct CommandInfo {
    CommandId id;
    CliForm cli;
    EntryForm entry;
    Prompt prompt;
    Refusal refusal;
    ReportTexts report;
    MenuItem menu;
    Builders build;
};
