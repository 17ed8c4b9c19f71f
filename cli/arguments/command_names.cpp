// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments/command_names.h"

#include <sstream>

namespace {

// True for rows that differ only in their choice, such as the alternatives selected by a Cut
// option.
bool sameCommand(const CommandInfo& a, const CommandInfo& b) {
    return std::string(a.cli.name) == b.cli.name && std::string(a.cli.word) == b.cli.word;
}

}  // namespace

// Splits on any whitespace; an empty or all-blank string gives no words.
std::vector<std::string> wordsOf(const char* spaced) {
    std::istringstream in(spaced);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Joins with commas and "or" before the last item: {"a","b","c"} gives "a, b or c", one item gives
// just that item, and none gives "".
std::string listed(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            list += i + 1 == items.size() ? " or " : ", ";
        list += items[i];
    }
    return list;
}

// The name alone for a row without a word, otherwise the name, a space and the word.
std::string commandName(const CommandInfo& row) {
    return *row.cli.word == '\0' ? row.cli.name : std::string(row.cli.name) + " " + row.cli.word;
}

// Returns the first match in table order; an empty `word` matches any row with the name.
const CommandInfo* findRowNamed(const std::string& name, const std::string& word) {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (name == row->cli.name && (word.empty() || word == row->cli.word))
            return row;
    }
    return nullptr;
}

// One entry per row in table order, so a word shared by several rows (choices of one command)
// appears once for each of them.
std::vector<std::string> wordsOfCommand(const std::string& name) {
    std::vector<std::string> words;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (name == row->cli.name && *row->cli.word != '\0')
            words.push_back(row->cli.word);
    }
    return words;
}

// Rows of the same command that have no choice are skipped.
std::vector<std::string> choicesOf(const CommandInfo& row) {
    std::vector<std::string> choices;
    for (const CommandInfo* other = commandTableBegin(); other != commandTableEnd(); ++other) {
        if (sameCommand(row, *other) && *other->cli.choice != '\0')
            choices.push_back(other->cli.choice);
    }
    return choices;
}

const CommandInfo* rowChosen(const CommandInfo& row, const std::string& choice) {
    for (const CommandInfo* other = commandTableBegin(); other != commandTableEnd(); ++other) {
        if (sameCommand(row, *other) && choice == other->cli.choice)
            return other;
    }
    return nullptr;
}

// Either builder is enough for the command to have a JSON form.
bool answersJsonOnTheCommandLine(const CommandInfo& row) {
    return row.build.json != nullptr || row.build.withOptions != nullptr;
}
