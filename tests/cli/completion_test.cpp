// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "commands/command_table.h"
#include "commands/scores/score_annotation.h"

// The bash completion file is written by hand; these tests hold it to the command table, so a
// command added to the table and forgotten there fails here.

namespace {

std::string completionScript() {
    std::ifstream in(TONFELD_SOURCE_DIR "/packaging/tonfeld-cli.bash");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    if (start == std::string::npos)
        return {};
    const std::size_t end = script.find('"', start + mark.size());
    return wordsIn(script.substr(start + mark.size(), end - start - mark.size()));
}

// Where the case branch of command `name` starts, or npos.
std::size_t branchOf(const std::string& script, const std::string& name) {
    return script.find("\n    " + name + ")\n");
}

}  // namespace

TEST(Completion, OffersEveryCommandOfTheTableAndNoOther) {
    const std::string script = completionScript();
    const std::string mark = "local commands=\"";
    const std::size_t start = script.find(mark);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = script.find('"', start + mark.size());
    std::set<std::string> want = {"clock"};
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row)
        want.insert(row->cli.name);
    EXPECT_EQ(wordsIn(script.substr(start + mark.size(), end - start - mark.size())), want);
}

TEST(Completion, OffersTheWordsAndChoicesOfEachCommand) {
    const std::string script = completionScript();
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        const std::string name = row->cli.name;
        std::set<std::string> words;
        std::set<std::string> choices;
        for (const CommandInfo* other = commandTableBegin(); other != commandTableEnd(); ++other) {
            if (name != other->cli.name)
                continue;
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
            const std::size_t by = script.find("--by)", branch);
            ASSERT_NE(by, std::string::npos) << name;
            EXPECT_EQ(compgenWordsAfter(script, by), choices) << name;
        }
        if (row->entry.input == InputForm::FilePath) {
            ASSERT_NE(branch, std::string::npos) << name << " reads a file";
            const std::size_t files =
                std::min(script.find("compgen -f", branch), script.find("_filedir", branch));
            // The branch ends at the ";;" of its own indentation.
            const std::size_t nextBranch = script.find("\n        ;;\n", branch);
            EXPECT_LT(files, nextBranch) << name << " offers no files";
        }
        if (row->entry.input == InputForm::Folder) {
            ASSERT_NE(branch, std::string::npos) << name << " reads folders";
            const std::size_t end = script.find(";;\n    ", script.find("esac", branch));
            EXPECT_LT(script.find("compgen -d", branch), end) << name;
            EXPECT_LT(script.find("compgen -f", branch), end) << name;
        }
    }
}

TEST(Completion, OffersTheScoreCommandsFileOptionsAndItsLabels) {
    const std::string script = completionScript();
    const std::size_t branch = branchOf(script, "score");
    ASSERT_NE(branch, std::string::npos);
    std::set<std::string> labels;
    for (const SonorityLabelWord& word : sonorityLabelWords())
        labels.insert(word.word);
    const std::size_t label = script.find("--label)", branch);
    ASSERT_NE(label, std::string::npos);
    EXPECT_EQ(compgenWordsAfter(script, label), labels);
    const std::set<std::string> options = {"--by", "--annotate", "--label", "--chart", "--help"};
    EXPECT_EQ(compgenWordsAfter(script, script.find("$cur == -*", label)), options);
    const std::size_t corpus = branchOf(script, "corpus");
    ASSERT_NE(corpus, std::string::npos);
    EXPECT_NE(script.find("--chart) _filedir 'svg|png' ;;", corpus), std::string::npos);
    EXPECT_TRUE(compgenWordsAfter(script, script.find("$cur == -*", corpus)).count("--chart"));
    // The file to write: the kinds it may be, and folders.
    for (const char* option :
         {"--annotate) _filedir 'musicxml|xml|mxl' ;;", "--chart) _filedir 'svg|png' ;;"})
        EXPECT_NE(script.find(option, branch), std::string::npos) << option;
}
