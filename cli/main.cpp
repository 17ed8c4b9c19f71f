#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/outcome_writer.h"
#include "commands/json_commands.h"
#include "commands/reports.h"
#include "spelling/spell_command.h"
#include "spelling/spell_json.h"

namespace {

enum { kUsageStatus = 64 };

std::string readAll(std::FILE* in) {
    std::string text;
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    return text;
}

// Prints a fixed text on standard output and checks that it arrived.
int printText(const char* text) {
    OutcomeWriter writer;
    writer.write(Outcome::report(text));
    return writer.finish();
}

int run(const Invocation& invocation) {
    OutcomeWriter writer;
    auto runOne = [&](const std::string& entry) {
        if (invocation.command == CommandId::Spell)
            writer.write(invocation.json ? runSpellingJson(entry) : runSpelling(entry));
        else
            writer.write(invocation.json ? runCommandJson(invocation.command, entry)
                                         : runCommand(invocation.command, entry));
    };
    if (!invocation.batch) {
        runOne(invocation.entry);
        return writer.finish();
    }
    const std::string input = readAll(stdin);
    if (std::ferror(stdin)) {
        // A closed or unreadable standard input is not an empty batch: say so, report nothing.
        std::fprintf(stderr, "tonfeld-cli: cannot read the entries from standard input: %s\n",
                     std::strerror(errno));
        return 1;
    }
    std::string::size_type pos = 0;
    while (pos < input.size() && writer.outputGood()) {
        std::string::size_type end = input.find('\n', pos);
        if (end == std::string::npos)
            end = input.size();
        runOne(input.substr(pos, end - pos));
        pos = end + 1;
    }
    return writer.finish();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Invocation invocation =
            parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (invocation.action) {
            case Invocation::Action::Help:
                return printText(kUsage);
            case Invocation::Action::Version:
                return printText("tonfeld-cli " TONFELD_VERSION "\n");
            case Invocation::Action::Usage:
                std::fprintf(stderr, "tonfeld-cli: %s\n%s", invocation.problem.c_str(), kUsage);
                return kUsageStatus;
            case Invocation::Action::Run:
                return run(invocation);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tonfeld-cli: %s\n", e.what());
    }
    return 1;
}
