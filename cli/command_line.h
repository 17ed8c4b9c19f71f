// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/play_files.h"
#include "commands/command_table.h"
#include "drawing/clock_command.h"
#include "drawing/score_files.h"

// What the arguments ask for.
struct Invocation {
    // Clock: draw the entry's set into the files of `clock`. Play: write the entry's notes into
    // the files of `play`. Corpus: read the score files of `paths` as `command` cuts them.
    // ScoreFiles: run the score command and write the files of `scoreFiles` besides.
    enum class Action { Run, Clock, Play, Corpus, ScoreFiles, Help, Version, Usage };
    Action action = Action::Usage;
    CommandId command = CommandId::EnterSet;
    // The entry (arguments joined with single spaces) or the groups file path.
    std::string entry;
    // A lone "-" as the entry: one entry per line of standard input.
    bool batch = false;
    // --format=json before the command: each report as one JSON object on one line.
    bool json = false;
    // --format=csv: one row per segment, for the corpus analysis alone.
    bool csv = false;
    // Clock only: which files to write and how.
    ClockRequest clock;
    // Play with files only: which files to write and how.
    PlayRequest play;
    // Corpus only: the files and folders, and how many threads read them (0: one per core).
    std::vector<std::string> paths;
    unsigned jobs = 0;
    // ScoreFiles, and Corpus with a chart: which files to write besides the report.
    ScoreFilesRequest scoreFiles;
    // For a usage error: what was wrong.
    std::string problem;
    // For help: the command asked about (`COMMAND --help`), or empty for the whole help.
    std::string topic;
};

Invocation parseCommandLine(const std::vector<std::string>& args);

// A usage error: the one line that says what is wrong with the arguments.
Invocation usageError(std::string problem);

// The text of --help, written from the command table.
const std::string& usage();

// The text of `COMMAND --help` for a command `name` of the table, or clock: its usage lines,
// what it does, how its arguments are read, examples and the exit status.
std::string commandHelp(const std::string& name);
