// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/play_arguments.h"

#include <optional>

#include "cli/option_values.h"
#include "sound/performance.h"

// The first problem found returns usageError at once. Arguments are read left to right, options
// and words mixed in any order.
Invocation parsePlayArguments(const std::vector<std::string>& args, bool json) {
    Invocation invocation;
    invocation.json = json;
    PlayRequest& request = invocation.play;
    std::vector<std::string> words;
    std::vector<std::string> settingsGiven;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", or any word not starting with '-', is collected as part of the entry. So "-"
        // is a word, not an option.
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
        // Only five names are accepted. Any other dash argument, such as "-x" or "--speed", is
        // refused here.
        const bool isFile = name == "--midi" || name == "--wav" || name == "--soundfont";
        if (!isFile && name != "--tempo" && name != "--program") {
            if (name == "--format")
                return usageError("'" + arg + "' goes before the command: tonfeld-cli " + arg +
                                  " play ...");
            return usageError("unknown option '" + arg +
                              "' for 'play' (use --midi, --wav, --tempo, --program or "
                              "--soundfont)");
        }
        // Without "=", the next argument is the value, whatever it is. For example, "--midi --wav"
        // takes "--wav" as the file name.
        if (!value) {
            if (i + 1 == args.size())
                return usageError("'" + name + "' needs " +
                                  (isFile ? "a FILE" : std::string("a number")));
            value = args[++i];
        }
        if (name == "--tempo" || name == "--program") {
            const bool tempo = name == "--tempo";
            const int low = tempo ? kMinTempo : 1;
            const int high = tempo ? kMaxTempo : kProgramCount;
            const std::optional<int> number = wholeNumberIn(*value, low, high, 4);
            if (!number)
                return usageError("'" + name + "' takes " +
                                  (tempo ? "quarter notes a minute" : "a General MIDI program") +
                                  " from " + std::to_string(low) + " to " + std::to_string(high) +
                                  ", not '" + *value + "'");
            int& field = tempo ? request.tempo : request.program;
            // 0 marks an option not yet given, so a second --tempo or --program is refused rather
            // than silently replacing the first.
            if (field != 0)
                return usageError("'" + name + "' given twice");
            field = *number;
            // The settings are kept in the order given, so the error below names the first one.
            settingsGiven.push_back(name);
            continue;
        }
        std::string& path = name == "--midi"  ? request.midiPath
                            : name == "--wav" ? request.wavPath
                                              : request.soundFont;
        if (!path.empty())
            return usageError("'" + name + "' given twice");
        const std::string problem = fileNameProblem(name, *value, name != "--soundfont");
        if (!problem.empty())
            return usageError(problem);
        path = *value;
        if (name == "--soundfont")
            settingsGiven.push_back(name);
    }

    if (words.empty())
        return usageError("'play' needs an ENTRY");
    const bool files = !request.midiPath.empty() || !request.wavPath.empty();
    // Tempo, program and soundfont only shape the written files. For example, "play --tempo 90 C E
    // G" with no --midi or --wav is refused.
    if (!files && !settingsGiven.empty())
        return usageError("'" + settingsGiven.front() +
                          "' is for the files: give --midi FILE or --wav FILE too");
    if (files && words.size() == 1 && words[0] == "-")
        return usageError(
            "'play' writes the files of one entry and reads no entries from "
            "standard input");
    // The soundfont is used only for audio: --midi alone does not allow it.
    if (!request.soundFont.empty() && request.wavPath.empty())
        return usageError("'--soundfont' is for the audio: give --wav FILE too");
    invocation.action = files ? Invocation::Action::Play : Invocation::Action::Run;
    invocation.command = CommandId::Play;
    // A sole "-" word without files reads entries from standard input as a batch. "- x" is not a
    // batch; it joins into the entry "- x".
    if (!files && words.size() == 1 && words[0] == "-") {
        invocation.batch = true;
        return invocation;
    }
    // Words are joined with single spaces: "C", "E", "G" becomes "C E G". Spaces inside one quoted
    // argument are kept as they are.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            invocation.entry += ' ';
        invocation.entry += words[i];
    }
    return invocation;
}
