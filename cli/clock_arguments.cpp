// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clock_arguments.h"

#include <optional>

#include "cli/option_values.h"

// Parses the words after "clock". The `json` flag comes from options given before the command. Any
// problem returns a usage error at once.
Invocation parseClockArguments(const std::vector<std::string>& args, bool json) {
    Invocation invocation;
    invocation.action = Invocation::Action::Clock;
    invocation.json = json;
    ClockRequest& request = invocation.clock;
    bool sizeGiven = false;
    std::vector<std::string> words;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not starting with "-", and a lone "-", counts as an entry word.
        if (arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
            continue;
        }
        // "--name=value" or "--name value"
        const std::string::size_type equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);

        // --note-names is a flag: "--note-names=x" is refused, and repeating it changes nothing.
        if (name == "--note-names") {
            if (value)
                return usageError("'--note-names' takes no value");
            request.labels = ClockLabels::NoteNames;
            continue;
        }
        // --format is recognised only so that its error can point it before the command.
        if (name != "--svg" && name != "--png" && name != "--size") {
            if (name == "--format")
                return usageError("'" + arg + "' goes before the command: tonfeld-cli " + arg +
                                  " clock ...");
            return usageError("unknown option '" + arg +
                              "' for 'clock' (use --svg, --png, --size or --note-names)");
        }
        // Without "=", the next argument is taken as the value even when it starts with "-". For
        // the file options, fileNameProblem then refuses such a value.
        if (!value) {
            if (i + 1 == args.size())
                return usageError("'" + name + "' needs " +
                                  (name == "--size" ? "a number of pixels" : "a FILE"));
            value = args[++i];
        }
        if (name == "--size") {
            // At most five digits and from 1 to kMaxClockPictureSize. The value is checked before
            // the repeat, so a bad second --size reports its value first.
            const std::optional<int> pixels = wholeNumberIn(*value, 1, kMaxClockPictureSize, 5);
            if (!pixels)
                return usageError("'--size' takes a number of pixels from 1 to " +
                                  std::to_string(kMaxClockPictureSize) + ", not '" + *value + "'");
            if (sizeGiven)
                return usageError("'--size' given twice");
            sizeGiven = true;
            request.size = *pixels;
            continue;
        }
        // Binds whichever path the option names, so one test catches a repeat of either --svg or
        // --png.
        std::string& path = name == "--svg" ? request.svgPath : request.pngPath;
        if (!path.empty())
            return usageError("'" + name + "' given twice");
        const std::string problem = fileNameProblem(name, *value);
        if (!problem.empty())
            return usageError(problem);
        path = *value;
    }

    if (words.empty())
        return usageError("'clock' needs an ENTRY");
    // A lone "-" is refused only as the sole word. Among other words, it is kept as part of the
    // entry.
    if (words.size() == 1 && words[0] == "-")
        return usageError("'clock' draws one set and reads no entries from standard input");
    if (request.svgPath.empty() && request.pngPath.empty())
        return usageError("'clock' needs --svg FILE or --png FILE (or both)");
    // The words are joined with single spaces, as the prompt's entry would be typed.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            invocation.entry += ' ';
        invocation.entry += words[i];
    }
    return invocation;
}
