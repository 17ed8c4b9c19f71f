// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/command_table.h"

// How the command line finds rows by the words it is given, and lists what it accepts, for the
// parser, the help and the completion alike.

// The words of `spaced`, a declaration's list separated by spaces.
std::vector<std::string> wordsOf(const char* spaced);

// The items as a reader would list them: "a", "a or b", "a, b or c".
std::string listed(const std::vector<std::string>& items);

// The command's name, and its word where it has one: "mosaic trichordal".
std::string commandName(const CommandInfo& row);

// The first row named `name` (with `word`, where given), or null.
const CommandInfo* findRowNamed(const std::string& name, const std::string& word = {});

// The words the rows named `name` take, in table order.
std::vector<std::string> wordsOfCommand(const std::string& name);

// The choices of `--by` among the rows of `row`'s name and word, the default first; and the row
// `choice` names, or null.
std::vector<std::string> choicesOf(const CommandInfo& row);
const CommandInfo* rowChosen(const CommandInfo& row, const std::string& choice);

// Whether the command answers --format=json: through its JSON builder, or the builder it runs
// with options (the clock, which writes only files, names them in JSON).
bool answersJsonOnTheCommandLine(const CommandInfo& row);
