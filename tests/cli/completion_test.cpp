// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/arguments/completion_script.h"
#include "commands/command_table.h"
#include "commands/scores/score_annotation.h"

// The bash completion is written from the command table by the build; these tests read what it
// offers for each row, so a row the writer does not yet know how to complete fails here.

namespace {

// Every test builds the script once through this and then reads it only by searching for fixed
// substrings, so the checks depend on the exact indentation and quoting of the written script.
std::string completionScript() {
    return bashCompletion();
}

// Stream extraction splits on any whitespace, and the set drops duplicates and order: "b a b"
// gives {a, b}. An empty or blank list gives an empty set.
std::set<std::string> wordsIn(const std::string& list) {
    std::istringstream in(list);
    std::set<std::string> words;
    for (std::string word; in >> word;)
        words.insert(word);
    return words;
}

// The words of the first `compgen -W "..."` after `from` in `script`.
std::set<std::string> compgenWordsAfter(const std::string& script, std::size_t from) {
    const std::string mark = "compgen -W \"";
    const std::size_t start = script.find(mark, from);
    // With no list after `from`, the result is an empty set, which equals only an empty
    // expectation.
    if (start == std::string::npos)
        return {};
    const std::size_t end = script.find('"', start + mark.size());
    // The words run from just past the opening quote to the next quote. With the 12-character mark
    // at 100 and the closing quote at 120, that is 120 - 100 - 12 = 8 characters, 112 to 119.
    return wordsIn(script.substr(start + mark.size(), end - start - mark.size()));
}

// Where the case branch of command `name` starts, or npos.
std::size_t branchOf(const std::string& script, const std::string& name) {
    // The label must fill its own line at four spaces of indentation and be followed at once by
    // ")", so a name that begins a longer name is not matched inside it.
    return script.find("\n    " + name + ")\n");
}

}  // namespace

// Rows that share a name collapse into one word of the set, so the script's `local commands` list
// must name each command once and hold no extra word.
TEST(Completion, OffersEveryCommandOfTheTableAndNoOther) {
    const std::string script = completionScript();
    const std::string mark = "local commands=\"";
    const std::size_t start = script.find(mark);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = script.find('"', start + mark.size());
    std::set<std::string> want;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row)
        want.insert(row->cli.name);
    EXPECT_EQ(wordsIn(script.substr(start + mark.size(), end - start - mark.size())), want);
}

// Several rows can carry one command name and differ only in word or choice, so for each row the
// words and choices of every row with that name are gathered. The branch must offer their union.
TEST(Completion, OffersTheWordsAndChoicesOfEachCommand) {
    const std::string script = completionScript();
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        const std::string name = row->cli.name;
        std::set<std::string> words;
        std::set<std::string> choices;
        for (const CommandInfo* other = commandTableBegin(); other != commandTableEnd(); ++other) {
            if (name != other->cli.name)
                continue;
            // An empty word or choice marks a row that has none. Such rows add nothing, and a name
            // with no words skips the check below.
            if (*other->cli.word != '\0')
                words.insert(other->cli.word);
            if (*other->cli.choice != '\0')
                choices.insert(other->cli.choice);
        }
        const std::size_t branch = branchOf(script, name);
        if (!words.empty()) {
            ASSERT_NE(branch, std::string::npos) << name;
            EXPECT_EQ(compgenWordsAfter(script, branch), words) << name;
        }
        if (!choices.empty()) {
            ASSERT_NE(branch, std::string::npos) << name;
            // The choices are the values of `--by`. They are read from the first `compgen -W`
            // after the first `--by)` that follows the branch start.
            const std::size_t by = script.find("--by)", branch);
            ASSERT_NE(by, std::string::npos) << name;
            EXPECT_EQ(compgenWordsAfter(script, by), choices) << name;
        }
        if (row->entry.input == InputForm::FilePath) {
            ASSERT_NE(branch, std::string::npos) << name << " reads a file";
            // `npos` is the largest `size_t`, so the minimum picks whichever file completion
            // appears first. If neither appears, `files` stays `npos` and the check below fails.
            const std::size_t files =
                std::min(script.find("compgen -f", branch), script.find("_filedir", branch));
            // The branch ends at the ";;" of its own indentation.
            const std::size_t nextBranch = script.find("\n        ;;\n", branch);
            EXPECT_LT(files, nextBranch) << name << " offers no files";
        }
        if (row->entry.input == InputForm::Folder) {
            ASSERT_NE(branch, std::string::npos) << name << " reads folders";
            // For a folder command the branch ends at the `;;` that follows its inner `esac`. Both
            // directory and file completion must come before it.
            const std::size_t end = script.find(";;\n    ", script.find("esac", branch));
            EXPECT_LT(script.find("compgen -d", branch), end) << name;
            EXPECT_LT(script.find("compgen -f", branch), end) << name;
        }
    }
}

// Every option a row declares, with the values it takes: the words of a choice, the kinds of a
// file to write.
TEST(Completion, OffersEveryOptionOfTheTableWithItsValues) {
    const std::string script = completionScript();
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // Rows without options are skipped, so they need no branch of their own.
        if (row->cli.options.empty())
            continue;
        const std::string name = row->cli.name;
        const std::size_t branch = branchOf(script, name);
        ASSERT_NE(branch, std::string::npos) << name;
        const std::size_t end = script.find("\n        ;;\n", branch);
        const std::set<std::string> offered =
            compgenWordsAfter(script, script.find("$cur == -*", branch));
        for (const CommandOption& option : row->cli.options) {
            const std::string optionName = option.name;
            EXPECT_TRUE(offered.count(optionName)) << name << " " << optionName;
            const std::size_t at = script.find(optionName + ")", branch);
            if (option.kind == OptionKind::Word) {
                // A word option's `name)` arm must lie inside this branch, before its closing
                // `;;`, and list exactly the option's words.
                ASSERT_LT(at, end) << name << " " << optionName;
                EXPECT_EQ(compgenWordsAfter(script, at), wordsIn(option.words))
                    << name << " " << optionName;
            }
            if (option.kind == OptionKind::WriteFile && *option.words != '\0') {
                std::string kinds;
                std::istringstream in(option.words);
                for (std::string extension; in >> extension;)
                    kinds += (kinds.empty() ? "" : "|") + extension.substr(1);
                EXPECT_NE(script.find(optionName + ") _filedir '" + kinds + "' ;;", branch),
                          std::string::npos)
                    << name << " " << optionName;
            }
        }
    }
}

// The labels the completion offers are those the annotation writes.
TEST(Completion, OffersTheLabelsTheAnnotationKnows) {
    const std::string script = completionScript();
    std::set<std::string> labels;
    for (const SonorityLabelWord& word : sonorityLabelWords())
        labels.insert(word.word);
    // If the `score` branch is missing, `branchOf` gives `npos`, the search from `npos` also gives
    // `npos`, and the assertion fails.
    const std::size_t label = script.find("--label)", branchOf(script, "score"));
    ASSERT_NE(label, std::string::npos);
    EXPECT_EQ(compgenWordsAfter(script, label), labels);
}
