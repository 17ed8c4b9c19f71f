// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminal_answers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "settings/app_info.h"

namespace {

const char kHelp[] =
    "usage: tonfeld [--help | --version]\n"
    "\n"
    "Opens the Tonfeld window: pitch-class set analysis, each report appended to the\n"
    "Workspace. One window runs per user; a second start brings it to the front.\n"
    "\n"
    "  --help     show this help\n"
    "  --version  show the version\n"
    "\n"
    "The same commands on the command line: tonfeld-cli --help.\n";

// Writes `text` on standard output; 1 when it did not arrive whole.
int print(const std::string& text) {
    // Both the count written and the flush are checked: output held in the buffer fails only at
    // fflush, for example on a closed pipe or a full disk.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0 || !written) {
        std::fprintf(stderr, "tonfeld: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

// The licence in the words GNU programs use, as tonfeld-cli --version gives it.
std::string versionText() {
    std::string text = std::string("tonfeld ") + APP_VERSION + "\n";
    if (*APP_COPYRIGHT != '\0')
        text += std::string("Copyright ") + APP_COPYRIGHT + "\n";
    return text +
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace

int AnswerOnTheTerminal(int argc, char** argv) {
    // The first --help, -h or --version found decides; any other argument is passed over as the
    // toolkit's.
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        const bool version = std::strcmp(argv[i], "--version") == 0;
        if (!help && !version)
            continue;
        // The answer must be the only argument: `tonfeld --display :1 --help` gives argc 4 and
        // exit status 64.
        if (argc != 2) {
            std::fprintf(stderr, "tonfeld: '%s' goes alone\nTry 'tonfeld --help'.\n", argv[i]);
            return 64;
        }
        return print(help ? kHelp : versionText());
    }
    // Also the result with no arguments at all.
    return -1;
}
