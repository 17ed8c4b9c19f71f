// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/command_table.h"

// How reports are written: as the Workspace shows them, one JSON object each, or one CSV row
// per segment (the corpus analysis).
enum class OutputFormat { Text, Json, Csv };

// What the arguments ask for.
struct Invocation {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Usage;
    CommandId command = CommandId::EnterSet;
    // The entry (arguments joined with single spaces) or the file's path.
    std::string entry;
    // A command of many files (InputForm::Folder): the files and folders named.
    std::vector<std::string> paths;
    // A lone "-" as the entry: one entry per line of standard input.
    bool batch = false;
    OutputFormat format = OutputFormat::Text;
    // The command's options as given, each checked against its row (`--by` has chosen the row
    // instead).
    GivenOptions options;
    // For a usage error: what was wrong.
    std::string problem;
    // For help: the command asked about (`COMMAND --help`), or empty for the whole help.
    std::string topic;

    bool json() const { return format == OutputFormat::Json; }
};

// Reads the arguments after the program's name. A pure function of them: nothing is read or
// written. The rules are the same for every command, taken from its rows: `--format` anywhere
// before a lone "--", as `--format=json` or `--format json`; the command's name and word; its
// options anywhere after them, as `--name=value` or `--name value`; "--" ends the options.
Invocation parseCommandLine(const std::vector<std::string>& args);

// A usage error: the one line that says what is wrong with the arguments.
Invocation usageError(std::string problem);
