// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_table.h"

// The manual page and docs/json.md are written by hand, in prose the help cannot give; these
// tests hold them to the command table, so a command, a word or an option added to the table
// and forgotten there fails here.

namespace {

std::string manualPage() {
    std::ifstream in(TONFELD_SOURCE_DIR "/packaging/tonfeld-cli.1");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line of troff as it reads: font changes, quotes and escaped dashes taken away.
std::string plain(std::string line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 2, "\\f") == 0) {
            i += 2;
            continue;
        }
        if (line.compare(i, 2, "\\-") == 0) {
            out += '-';
            ++i;
            continue;
        }
        if (line[i] != '"')
            out += line[i];
    }
    if (out.rfind(".BI ", 0) == 0 || out.rfind(".BR ", 0) == 0 || out.rfind(".IR ", 0) == 0)
        out = out.substr(4);
    else if (out.rfind(".B ", 0) == 0 || out.rfind(".I ", 0) == 0)
        out = out.substr(3);
    return out;
}

bool isCommandName(const std::string& word) {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (word == row->cli.name)
            return true;
    }
    return false;
}

// The entries of the COMMANDS section: the heading after each ".TP" whose first word is a
// command's name, and the text up to the next such heading.
struct ManualEntry {
    std::string heading;
    std::string text;
};

std::vector<ManualEntry> commandEntries() {
    const std::string page = manualPage();
    const std::size_t start = page.find(".SH COMMANDS\n");
    const std::size_t end = page.find("\n.SH ", start + 1);
    std::istringstream in(page.substr(start, end - start));
    std::vector<ManualEntry> entries;
    bool afterTp = false;
    for (std::string line; std::getline(in, line);) {
        const std::string text = plain(line);
        const std::string first = text.substr(0, text.find(' '));
        if (afterTp && isCommandName(first)) {
            entries.push_back({text, ""});
        } else if (!entries.empty()) {
            entries.back().text += text + "\n";
        }
        afterTp = line == ".TP";
    }
    return entries;
}

}  // namespace

TEST(ManualPage, DescribesEveryCommandWithItsWordsArgumentsAndOptions) {
    const std::vector<ManualEntry> entries = commandEntries();
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        const std::string name = row->cli.name;
        const ManualEntry* found = nullptr;
        for (const ManualEntry& entry : entries) {
            const bool named = entry.heading.rfind(name + " ", 0) == 0 || entry.heading == name;
            if (named && entry.heading.find(row->cli.word) != std::string::npos)
                found = &entry;
        }
        ASSERT_NE(found, nullptr) << name << " " << row->cli.word;
        const std::string heading = " " + found->heading + " ";
        if (*row->cli.args != '\0') {
            EXPECT_NE(heading.find(std::string(" ") + row->cli.args + " "), std::string::npos)
                << found->heading << " lacks " << row->cli.args;
        }
        for (const CommandOption& option : row->cli.options) {
            EXPECT_NE((found->heading + found->text).find(option.name), std::string::npos)
                << name << " " << option.name;
        }
    }
}

// Every command answers in JSON, and docs/json.md says what each key holds.
TEST(JsonDocumentation, HasASectionForEveryCommand) {
    std::ifstream in(TONFELD_SOURCE_DIR "/docs/json.md");
    std::ostringstream text;
    text << in.rdbuf();
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        EXPECT_NE(text.str().find("## `" + std::string(row->cli.name)), std::string::npos)
            << row->cli.name;
    }
}
