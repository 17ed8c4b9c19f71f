// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments/command_line.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "cli/arguments/command_names.h"
#include "cli/arguments/option_values.h"

namespace {

// Any word of two or more characters that starts with '-' counts as an option, so "-x" is an
// option word while a lone "-" stays an entry word (the standard-input entry).
bool isOptionWord(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// The declaration of option `name` among the row's, or null.
const CommandOption* declared(const CommandInfo& row, const std::string& name) {
    // Linear search by exact name. The name includes its leading dashes, since callers pass the
    // part of the argument before any '='.
    for (const CommandOption& option : row.cli.options) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

// Works on a copy and returns it. The cast to unsigned char keeps std::tolower defined for bytes
// above 127. Extensions compared through this, such as ".PNG", are matched in lower case.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What is wrong with `value` for `option`; empty when nothing is. A Cut option is checked by
// the caller, which chooses the row.
std::string valueProblem(const CommandOption& option, const std::string& value) {
    // A std::string copy of the name, so that the messages below can be built with +.
    const std::string name = option.name;
    switch (option.kind) {
        case OptionKind::Flag:
        case OptionKind::Cut:
            return {};
        case OptionKind::Word: {
            // The value must equal one of the space-separated words exactly; the match is
            // case-sensitive.
            const std::vector<std::string> words = wordsOf(option.words);
            if (std::find(words.begin(), words.end(), value) != words.end())
                return {};
            return "unknown value '" + value + "' for '" + name + "': use " + listed(words);
        }
        case OptionKind::Number: {
            // The length of the upper bound's decimal form goes along with the range, for example
            // 4 when high is 8192.
            const std::size_t digits = std::to_string(option.high).size();
            if (wholeNumberIn(value, option.low, option.high, digits))
                return {};
            return "'" + name + "' takes a whole number from " + std::to_string(option.low) +
                   " to " + std::to_string(option.high) + ", not '" + value + "'";
        }
        case OptionKind::ReadFile:
            return fileNameProblem(name, value, false);
        case OptionKind::WriteFile: {
            const std::string problem = fileNameProblem(name, value);
            if (!problem.empty())
                return problem;
            const std::vector<std::string> kinds = wordsOf(option.words);
            const std::string extension =
                lowerCase(std::filesystem::path(value).extension().string());
            // An option that lists no kinds accepts any name. Otherwise the lower-cased extension,
            // with its leading dot, must be one of the listed words; a name with no extension
            // gives an empty extension.
            if (kinds.empty() || std::find(kinds.begin(), kinds.end(), extension) != kinds.end())
                return {};
            return "'" + name + "' writes " + listed(kinds) + " files: name a file ending in " +
                   (kinds.size() == 1 ? "it" : "one of them") + ", not '" + value + "'";
        }
    }
    // Reached only for a kind value outside the enumerators handled above.
    return {};
}

// "'--size' needs a whole number from 1 to 8192", for an option given without its value.
std::string missingValue(const CommandInfo& row, const CommandOption& option) {
    const std::string needs = "'" + std::string(option.name) + "' needs ";
    // Flags never come here, because the caller only asks for a missing value when the option
    // takes one. Both WriteFile and Flag fall through to the write-file wording after the switch.
    switch (option.kind) {
        case OptionKind::Cut:
            // For a Cut option the accepted values are the choices of every table row that shares
            // this command's name and word.
            return needs + listed(choicesOf(row));
        case OptionKind::Word:
            return needs + listed(wordsOf(option.words));
        case OptionKind::Number:
            return needs + "a whole number from " + std::to_string(option.low) + " to " +
                   std::to_string(option.high);
        case OptionKind::ReadFile:
            return needs + "the name of a file";
        case OptionKind::WriteFile:
        case OptionKind::Flag:
            break;
    }
    return needs + "the name of a file to write";
}

// The declared option names in declaration order, joined by listed(). They are used only as the
// hint after an unknown option.
std::string optionNames(const CommandInfo& row) {
    std::vector<std::string> names;
    for (const CommandOption& option : row.cli.options)
        names.push_back(option.name);
    return listed(names);
}

// The format of `--format=VALUE` or `--format VALUE` at args[i], stepping over its value;
// nothing when args[i] is not the format option. `problem` says what was wrong.
std::optional<OutputFormat> formatAt(const std::vector<std::string>& args, std::size_t& i,
                                     std::string& problem) {
    const std::string& arg = args[i];
    std::string value;
    // A trailing "--format" with no value still returns a format, not nothing, so the caller
    // treats the word as handled and reports `problem` instead of passing it on.
    if (arg == "--format") {
        if (i + 1 == args.size()) {
            problem = "'--format' needs text, json or csv";
            return OutputFormat::Text;
        }
        // Advancing i here makes the caller's loop skip the value, so "json" in "--format json" is
        // never read as an argument.
        value = args[++i];
    } else if (arg.rfind("--format=", 0) == 0) {
        // Skips the 9 characters of "--format=".
        value = arg.substr(9);
    } else {
        return std::nullopt;
    }
    if (value == "text")
        return OutputFormat::Text;
    if (value == "json")
        return OutputFormat::Json;
    if (value == "csv")
        return OutputFormat::Csv;
    problem = "unknown format '" + value + "' (use --format=text, --format=json or --format=csv)";
    return OutputFormat::Text;
}

// The command's arguments after its name and word: options, then the entry by the row's form.
Invocation commandInvocation(const CommandInfo& found, const std::vector<std::string>& rest,
                             OutputFormat format) {
    const std::string name = commandName(found);
    // Starts as the named row. A Cut option such as `--by` may replace it with a sibling row
    // chosen by its value.
    const CommandInfo* row = &found;
    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.format = format;
    std::vector<std::string> words;
    bool options = true;
    bool cutGiven = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& arg = rest[i];
        if (options && arg == "--") {
            options = false;
            continue;
        }
        // After "--", or for any word that does not look like an option, the word joins the entry.
        // Options and entry words may therefore be interleaved.
        if (!options || !isOptionWord(arg)) {
            words.push_back(arg);
            continue;
        }
        // Splits at the first '=' only. "--size=8" gives the name "--size" and the value "8", and
        // "--a=b=c" gives the value "b=c".
        const std::string::size_type equals = arg.find('=');
        const std::string optionName = arg.substr(0, equals);
        const CommandOption* option = declared(found, optionName);
        if (!option) {
            std::string problem = "unknown option '" + arg + "' for '" + name + "'";
            if (!found.cli.options.empty())
                problem += " (use " + optionNames(found) + ")";
            return usageError(problem);
        }
        std::string value;
        if (option->kind == OptionKind::Flag) {
            if (equals != std::string::npos)
                return usageError("'" + optionName + "' takes no value");
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < rest.size()) {
            // The next argument becomes the value even if it starts with '-', so "--size -3" takes
            // "-3" and then fails the range check.
            value = rest[++i];
        } else {
            return usageError(missingValue(found, *option));
        }
        // The Cut option is not added to the options, so needs checks never see it. A second Cut
        // is refused even when it repeats the same value.
        if (option->kind == OptionKind::Cut) {
            if (cutGiven)
                return usageError("'" + optionName + "' given twice");
            cutGiven = true;
            row = rowChosen(found, value);
            if (!row)
                return usageError("unknown value '" + value + "' for '" + optionName + "': use " +
                                  listed(choicesOf(found)));
            continue;
        }
        const std::string problem = valueProblem(*option, value);
        if (!problem.empty())
            return usageError(problem);
        // The value is validated before the duplicate check, so a bad second value is reported for
        // its value rather than as a repeat.
        if (invocation.options.has(optionName))
            return usageError("'" + optionName + "' given twice");
        invocation.options.add(optionName, value);
    }
    // The id comes from the chosen row. The options and their needs are declared on the named row,
    // and the JSON check below is made on the chosen row.
    invocation.command = row->id;

    for (const auto& [given, value] : invocation.options.all()) {
        // declared() cannot be null here, because every stored option was found by it in the loop
        // above. A given option is accepted when any one of the options it needs is also given.
        const std::vector<std::string> needs = wordsOf(declared(found, given)->needs);
        const bool met = needs.empty() || std::any_of(needs.begin(), needs.end(), [&](auto& n) {
                             return invocation.options.has(n);
                         });
        if (!met)
            return usageError("'" + given + "' needs " + listed(needs) + " too");
    }
    // A command-level rule: at least one of these options must appear, whatever else is given.
    const std::vector<std::string> needsOne = wordsOf(found.cli.needsOne);
    if (!needsOne.empty() && std::none_of(needsOne.begin(), needsOne.end(),
                                          [&](auto& n) { return invocation.options.has(n); }))
        return usageError("'" + name + "' needs " + listed(needsOne));
    if (format == OutputFormat::Json && !answersJsonOnTheCommandLine(*row))
        return usageError("'" + name + "' has no JSON form");
    if (format == OutputFormat::Csv && !found.cli.csv)
        return usageError("'" + name + "' has no CSV form");

    // The dash entry is exactly one word "-"; a word list such as "- 014" is an ordinary entry.
    const bool dash = words.size() == 1 && words[0] == "-";
    // None and Folder return from inside the switch. FilePath needs exactly one word, and OneGroup
    // and GroupList need at least one.
    switch (found.entry.input) {
        case InputForm::None:
            if (!words.empty())
                return usageError("'" + name + "' takes no entry");
            return invocation;
        case InputForm::Folder:
            if (words.empty())
                return usageError("'" + name + "' needs at least one file or folder");
            // A "-" anywhere among the named paths is refused.
            if (std::find(words.begin(), words.end(), "-") != words.end())
                return usageError("'" + name + "' reads no standard input: name files or folders");
            invocation.paths = words;
            return invocation;
        case InputForm::FilePath:
            if (words.empty())
                return usageError("'" + name + "' needs a " + found.cli.args);
            if (words.size() != 1)
                return usageError("'" + name + "' takes one " + found.cli.args);
            break;
        case InputForm::OneGroup:
        case InputForm::GroupList:
            if (words.empty())
                return usageError("'" + name + "' needs an ENTRY");
            break;
    }
    if (dash && found.cli.dash == DashEntry::Refused)
        return usageError("'" + name + "' reads no entries from standard input");
    if (dash && found.cli.dash == DashEntry::Batch) {
        // Options that write files are refused in batch mode, because one file name cannot serve
        // many entries. The entry stays empty; `batch` tells the caller to read the entries from
        // standard input.
        for (const auto& [given, value] : invocation.options.all()) {
            if (declared(found, given)->kind == OptionKind::WriteFile)
                return usageError("'" + given +
                                  "' writes the files of one entry: give the ENTRY, not -");
        }
        invocation.batch = true;
        return invocation;
    }
    // Joins the words with single spaces, so the words 0146 and 0137 become "0146 0137".
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            invocation.entry += ' ';
        invocation.entry += words[i];
    }
    return invocation;
}

}  // namespace

// Only the action and the problem are set; every other field keeps its default.
Invocation usageError(std::string problem) {
    Invocation invocation;
    invocation.action = Invocation::Action::Usage;
    invocation.problem = std::move(problem);
    return invocation;
}

Invocation parseCommandLine(const std::vector<std::string>& given) {
    // The format, --help and --version are the same for every command: taken out first,
    // wherever they stand before a lone "--".
    std::vector<std::string> args;
    OutputFormat format = OutputFormat::Text;
    bool formatGiven = false;
    bool help = false;
    bool ended = false;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (ended) {
            args.push_back(given[i]);
            continue;
        }
        // The lone "--" itself is still pushed below, since it is neither a format nor a help
        // word, so commandInvocation sees it and ends the options there.
        ended = given[i] == "--";
        std::string problem;
        if (const std::optional<OutputFormat> chosen = formatAt(given, i, problem)) {
            if (!problem.empty())
                return usageError(problem);
            // Repeating the same format is allowed; two different formats are an error.
            if (formatGiven && *chosen != format)
                return usageError("'--format' given twice");
            format = *chosen;
            formatGiven = true;
        } else if (given[i] == "--help" || given[i] == "-h") {
            help = true;
        } else {
            args.push_back(given[i]);
        }
    }

    // Help takes precedence over any other problem in the arguments. A known command first gives
    // its topic, an unknown one is a usage error, and a leading "--" or no arguments gives the
    // whole help.
    if (help) {
        Invocation invocation;
        invocation.action = Invocation::Action::Help;
        if (!args.empty() && args[0] != "--") {
            if (!findRowNamed(args[0]))
                return usageError("unknown command '" + args[0] + "'");
            invocation.topic = args[0];
        }
        return invocation;
    }
    if (args.empty())
        return usageError("no command given");
    // "--version" is accepted only as the sole argument left once the format has been taken out.
    if (args.size() == 1 && args[0] == "--version") {
        Invocation invocation;
        invocation.action = Invocation::Action::Version;
        return invocation;
    }
    if (args[0] == "--version")
        return usageError("'--version' takes no arguments");
    // With no word given, this finds the first row in the table that has this name.
    const CommandInfo* named = findRowNamed(args[0]);
    if (!named)
        return usageError((isOptionWord(args[0]) ? "unknown option '" : "unknown command '") +
                          args[0] + "'");
    std::size_t first = 1;
    const CommandInfo* found = named;
    // When that row has a word, a second argument must name one. An empty second argument is
    // refused before lookup, because findRowNamed treats an empty word as matching any row.
    if (*named->cli.word != '\0') {
        const std::vector<std::string> words = wordsOfCommand(args[0]);
        if (args.size() < 2)
            return usageError("'" + args[0] + "' needs one of its words: " + listed(words));
        found = args[1].empty() ? nullptr : findRowNamed(args[0], args[1]);
        if (!found)
            return usageError("unknown word '" + args[1] + "' for '" + args[0] + "': use " +
                              listed(words));
        first = 2;
    }
    // Passes on what follows the name, or the name and its word.
    return commandInvocation(
        *found,
        std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(first), args.end()),
        format);
}
