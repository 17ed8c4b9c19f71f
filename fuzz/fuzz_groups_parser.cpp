// SPDX-License-Identifier: GPL-3.0-or-later
// Parses an arbitrary groups file and compares every value with a plain reading of the format:
// lines split at line feeds, the first column classifies, the last definition of a key wins.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "commands/report/trim.h"
#include "fuzz_check.h"
#include "spelling/basic_parser.h"
#include "tests/support/temp_folder.h"

namespace {

// The same four characters that isBlank tests, so trim and referenceTrim strip exactly the same
// set.
const char kBlanks[] = " \t\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Steps in from both ends; end never passes first, so an empty or all-blank text gives "". For
// example " a\t" gives first 1 and end 2, so "a".
std::string referenceTrim(const std::string& text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

using Entries = std::map<std::string, std::pair<std::pair<std::string, std::string>, std::string>>;

// Keys are "section/key" so that a later definition of the same key replaces the earlier one. Only
// column 0 classifies a line, so " [x]" is an entry, not a section. Entries before any header fall
// in section "".
Entries referenceParse(const std::string& file) {
    Entries entries;
    std::string section;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos)
            end = file.size();
        const std::string line = file.substr(start, end - start);
        // When the last line has no line feed, start becomes size + 1 and the loop ends.
        start = end + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line[0] == '[') {
            std::size_t close = line.find(']');
            // Without a closing bracket the rest of the line names the section; "[ a ]x" gives
            // "a".
            std::string inside =
                close == std::string::npos ? line.substr(1) : line.substr(1, close - 1);
            section = referenceTrim(inside);
            continue;
        }
        std::size_t equals = line.find('=');
        std::string key = referenceTrim(line.substr(0, equals));
        // With no '=', substr(0, npos) takes the whole line and the key is its own value: "foo"
        // maps to "foo".
        std::string value =
            equals == std::string::npos ? key : referenceTrim(line.substr(equals + 1));
        entries[section + "/" + key] = {{section, key}, value};
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Worked out once per process; every input overwrites the same file before it is parsed.
    static const std::string path = processTempFolder().file("groups.txt");
    const std::string file(reinterpret_cast<const char*>(data), size);
    writeFile(path, file);

    fuzzCheck(trim(file, kBlanks) == referenceTrim(file), "trim", file);

    const BasicParser parser(path);
    const Entries expected = referenceParse(file);
    for (const auto& entry : expected) {
        const auto& [section, key] = entry.second.first;
        // Each expected key is looked up through the parser. The same value is also converted to
        // double and the result thrown away, so that conversion runs on every value.
        const std::string value = parser.val(section, key);
        fuzzCheck(value == entry.second.second, "the value of a key", entry.first);
        (void)static_cast<double>(parser.val(section, key));
    }
    // Only when the input never defines Global/Groups must the lookup throw a runtime_error with
    // exactly this message.
    if (expected.count("Global/Groups") == 0) {
        try {
            parser.val("Global", "Groups");
            fuzzCheck(false, "a missing key throws");
        } catch (const std::runtime_error& error) {
            fuzzCheck(std::string(error.what()) == "\"Global\" or \"Groups\" not found\n\n",
                      "the missing key message", error.what());
        }
    }
    return 0;
}
