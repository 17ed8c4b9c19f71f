// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds an arbitrary entry to the set-class commands in both forms: the first byte picks the
// command, the rest is the entry as typed into its prompt. The text report and the JSON form
// must read the entry alike; the JSON must be one parseable object on one line.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "commands/report/report_text.h"
#include "commands/report/tokenizer.h"
#include "dispatch/run_command.h"
#include "fuzz_check.h"

namespace {

std::string trimmed(const std::string& entry) {
    const char* blanks = " \t\n\v\f\r";
    std::string::size_type first = entry.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return entry.substr(first, entry.find_last_not_of(blanks) - first + 1);
}

// Whether the entry's shape alone gets it refused, read without the library's helpers: one
// statement per command.
bool emptyOnceTrimmed(const std::string& entry) {
    return trimmed(entry).empty();
}

// Groups are split at spaces, or at slashes (and trimmed) when the entry holds one, so that
// note names may be spaced.
bool notTwoGroups(const std::string& entry) {
    const std::string::size_type slash = entry.find('/');
    if (slash != std::string::npos)
        return entry.find('/', slash + 1) != std::string::npos ||
               trimmed(entry.substr(0, slash)).empty();
    Tokenizer<char> tokenizer;
    tokenizer.split(entry, " ");
    return tokenizer.tokens.size() != 2 || tokenizer.tokens[0].empty();
}

bool notACountFrom1To12(const std::string& entry) {
    const std::string text = trimmed(entry);
    unsigned long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return true;
        value = value * 10 + static_cast<unsigned long>(c - '0');
        if (value > 12)
            return true;
    }
    return text.empty() || value == 0;
}

struct Target {
    CommandId id;
    bool (*refusedByShape)(const std::string& entry);
};

const Target kTargets[] = {
    {CommandId::SetClassProfile, emptyOnceTrimmed},
    {CommandId::CompareSets, notTwoGroups},
    {CommandId::ListOfSetClasses, notACountFrom1To12},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Target& target = kTargets[data[0] % 3];
    const CommandId id = target.id;
    const std::string entry(reinterpret_cast<const char*>(data + 1), size - 1);
    const CommandInfo& info = commandInfo(id);

    const Outcome text = runCommand(id, entry);
    const Outcome json = runCommandAsJson(id, entry);
    fuzzCheck(text.kind == json.kind, "both forms give the same kind of outcome", entry);
    fuzzCheck(target.refusedByShape(entry) == text.isRefusal(), "refused exactly by the shape",
              entry);
    switch (text.kind) {
        case Outcome::Kind::Report: {
            fuzzCheck(startsWith(text.text, info.report.header), "a report starts with its header",
                      text.text);
            fuzzCheck(endsWith(text.text, kReportSeparator), "a report ends with the separator",
                      text.text);
            fuzzCheck(json.text.find('\n') == json.text.size() - 1, "one JSON line", json.text);
            const auto object = nlohmann::json::parse(json.text, nullptr, false);
            fuzzCheck(object.is_object(), "the JSON parses to an object", json.text);
            break;
        }
        case Outcome::Kind::Refusal:
            fuzzCheck(text.caption == info.refusal.caption && text.text == info.refusal.message &&
                          json.caption == text.caption && json.text == text.text,
                      "the command's refusal in both forms", text.text);
            break;
        case Outcome::Kind::Error:
            fuzzCheck(!text.text.empty() && json.text == text.text,
                      "the same Messages line in both forms", text.text);
            break;
    }
    return 0;
}
