// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/arguments/command_line.h"
#include "cli/arguments/help_text.h"
#include "cli/batch_input.h"
#include "cli/corpus_output.h"
#include "cli/diagnostics.h"
#include "cli/outcome_writer.h"
#include "cli/terminal_text.h"
#include "commands/report/marked_text.h"
#include "dispatch/run_command.h"

namespace {

enum { kUsageStatus = 64 };

// The licence lines in the words GNU programs use, which help2man and people who read many
// --version answers recognise.
constexpr char kVersionText[] =
    "tonfeld-cli " TONFELD_VERSION
    "\n"
    "Copyright " TONFELD_COPYRIGHT
    "\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Without a word of what ran out, "std::bad_alloc" leaves the user guessing.
void outOfMemory() {
    writeDiagnostic(
        "out of memory: the entry or file needs more memory than the system gives; try a "
        "smaller one, or close other programs and run it again");
}

// Prints a fixed text on standard output and checks that it arrived.
int printText(const char* text) {
    OutcomeWriter writer;
    writer.write(Outcome::report(text));
    return writer.finish();
}

int run(const Invocation& invocation) {
    const CommandInfo& row = commandInfo(invocation.command);
    // A command of many files streams what it finds as each file is read.
    if (row.entry.input == InputForm::Folder)
        return runCorpusInvocation(invocation);
    OutcomeWriter writer;
    // Options beyond the row's choice ask for files besides the report, or instead of it.
    if (row.build.withOptions && (!invocation.options.empty() || *row.cli.needsOne != '\0')) {
        writer.write(
            row.build.withOptions(row, invocation.entry, invocation.options, invocation.json()));
        return writer.finish();
    }
    auto runOne = [&](const std::string& entry) {
        return invocation.json() ? runCommandAsJson(invocation.command, entry)
                                 : runCommand(invocation.command, entry);
    };
    if (!invocation.batch) {
        writer.write(runOne(invocation.entry));
        return writer.finish();
    }
    // Each entry is run as its line arrives; once standard output has failed, nothing written
    // after would arrive, so the rest of the input is left unread.
    std::size_t line = 0;
    const int readError = forEachLine(stdin, [&](const std::string& entry) {
        if (!writer.outputGood())
            return false;
        writer.write(runOne(entry), ++line);
        return true;
    });
    const int status = writer.finish();
    if (readError != 0) {
        // A closed or unreadable standard input is not an empty batch: say so.
        writeDiagnostic(std::string("cannot read the entries from standard input: ") +
                        std::strerror(readError));
        return status > 1 ? status : 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing here follows the sets a report's spans name: only the text is written.
    recordMarks(false);
    try {
        const Invocation invocation =
            parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (invocation.action) {
            case Invocation::Action::Help:
                return printText(invocation.topic.empty() ? usage().c_str()
                                                          : commandHelp(invocation.topic).c_str());
            case Invocation::Action::Version:
                return printText(kVersionText);
            case Invocation::Action::Usage:
                writeUsageError(invocation.problem);
                return kUsageStatus;
            case Invocation::Action::Run:
                return run(invocation);
        }
    } catch (const std::bad_alloc&) {
        outOfMemory();
    } catch (const std::length_error&) {
        // A text or a list longer than any the library can hold: memory all the same.
        outOfMemory();
    } catch (const std::exception& e) {
        writeDiagnostic(terminalLine(e.what()));
    }
    return 1;
}
