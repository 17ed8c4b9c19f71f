// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/corpus_arguments.h"

#include <cstring>
#include <optional>

#include "cli/option_values.h"
#include "cli/score_arguments.h"

namespace {

// More threads than this only wait on one another and the disk.
constexpr int kMostJobs = 1024;

// `--name VALUE` or `--name=VALUE`: the value, stepping over it; nothing when `arg` is another
// option. `missing` is set when the value is not there.
std::optional<std::string> optionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name, bool& missing) {
    // "--jobs 8" returns "8" and moves `i` onto the value; "--jobs=8" returns "8" with `i` left as
    // it is. "--jobsx" returns nothing, because the name must be followed by "=". A missing value
    // returns an empty string rather than nothing, so the caller still takes its branch and tests
    // `missing` there.
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 == args.size()) {
            missing = true;
            return std::string();
        }
        return args[++i];
    }
    if (arg.rfind(name + "=", 0) == 0)
        return arg.substr(name.size() + 1);
    return std::nullopt;
}

}  // namespace

Invocation parseCorpusArguments(const CommandInfo& first, const std::vector<std::string>& args,
                                bool json, bool csv) {
    const std::string name = first.cli.name;
    std::vector<const CommandInfo*> choices;
    // Rows with a choice are collected in table order; the first and the last make up the hint of
    // the --by messages.
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (name == row->cli.name && *row->cli.choice != '\0')
            choices.push_back(row);
    }
    const std::string byHint =
        std::string(choices.front()->cli.choice) + " or " + choices.back()->cli.choice;

    Invocation invocation;
    invocation.action = Invocation::Action::Corpus;
    invocation.command = first.id;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A word of fewer than two characters, a word without a leading dash or any word after
        // "--" is a path. A lone "-" is refused even after "--", while an empty word is kept as a
        // path.
        if (!options || arg.size() < 2 || arg[0] != '-') {
            if (arg == "-")
                return usageError("'" + name + "' reads no standard input: name files or folders");
            invocation.paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        // The flag is reset for each word. Only the optionValue call whose name matches can set
        // it.
        bool missing = false;
        if (const auto way = optionValue(args, i, "--by", missing)) {
            if (missing)
                return usageError("'--by' needs " + byHint);
            const CommandInfo* chosen = nullptr;
            for (const CommandInfo* choice : choices) {
                if (*way == choice->cli.choice)
                    chosen = choice;
            }
            if (!chosen)
                return usageError("unknown segmentation '" + *way + "': use --by " +
                                  choices.front()->cli.choice + " or --by " +
                                  choices.back()->cli.choice);
            invocation.command = chosen->id;
        } else if (const auto jobs = optionValue(args, i, "--jobs", missing)) {
            const std::optional<int> count = wholeNumberIn(*jobs, 1, kMostJobs, 4);
            // A missing value and a count outside 1 to 1024 give the same message.
            if (missing || !count)
                return usageError("'--jobs' needs a number of threads from 1 to " +
                                  std::to_string(kMostJobs));
            invocation.jobs = static_cast<unsigned>(*count);
        } else if (const auto chart = optionValue(args, i, "--chart", missing)) {
            if (missing)
                return usageError("'--chart' needs a FILE");
            // A second --chart is refused, not replaced.
            if (!invocation.scoreFiles.chartPath.empty())
                return usageError("'--chart' given twice");
            const std::string problem = outputFileProblem("--chart", *chart);
            if (!problem.empty())
                return usageError(problem);
            invocation.scoreFiles.chartPath = *chart;
        } else if (arg == "--format=text" || arg == "--format=json" || arg == "--format=csv") {
            json = arg == "--format=json";
            csv = arg == "--format=csv";
        } else if (arg.rfind("--format", 0) == 0) {
            return usageError("unknown format option '" + arg +
                              "' (use --format=text, --format=json or --format=csv)");
        } else {
            return usageError("unknown option '" + arg + "' for '" + name + "'");
        }
    }
    // At least one file or folder is needed. The format is stored only at the end, so the last one
    // given wins.
    if (invocation.paths.empty())
        return usageError("'" + name + "' needs at least one file or folder");
    invocation.json = json;
    invocation.csv = csv;
    return invocation;
}
