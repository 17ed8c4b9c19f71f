// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bash completion of tonfeld-cli into the file named by the one argument: run by the
// build, so that the completion is the command table's.
#include <fstream>
#include <iostream>

#include "cli/arguments/completion_script.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tonfeld-completion FILE\n";
        return 64;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << bashCompletion();
    out.close();
    if (!out) {
        std::cerr << "tonfeld-completion: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
