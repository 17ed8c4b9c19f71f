// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds an arbitrary entry to the report builder of an analysis command and to its JSON form:
// the first byte picks the command, the rest is the entry as typed into its prompt.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/report/report_text.h"
#include "commands/report/tokenizer.h"
#include "dispatch/run_command.h"
#include "fuzz_check.h"

namespace {

// Every command that takes typed text: one that reads a file or a folder would be sent to
// arbitrary paths.
const std::vector<CommandId>& typedCommands() {
    static const std::vector<CommandId> ids = [] {
        std::vector<CommandId> typed;
        for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
            // The clock draws only into files, which the command line names.
            if (row->entry.input != InputForm::FilePath && row->entry.input != InputForm::Folder &&
                row->build.text)
                typed.push_back(row->id);
        }
        return typed;
    }();
    return ids;
}

// The refusals that follow from the entry's shape alone, without building any set.
void checkShapeRefusal(const CommandInfo& info, const std::string& entry, const Outcome& outcome) {
    std::size_t wanted = 0;
    std::size_t got = 0;
    if (info.entry.input == InputForm::GroupList) {
        Tokenizer<char> tokenizer;
        tokenizer.split(entry, " ");
        wanted = info.entry.groups;
        got = tokenizer.tokens.size();
        // The comparison splits at slashes instead when the entry holds one (spaced note names).
        if (info.id == CommandId::CompareSets && entry.find('/') != std::string::npos)
            got = static_cast<std::size_t>(std::count(entry.begin(), entry.end(), '/')) + 1;
    } else if (info.entry.input == InputForm::OneGroup && info.entry.setSize != 0) {
        wanted = info.entry.setSize;
        // The prompt counts characters: bytes that continue a UTF-8 sequence add none.
        for (char c : trimEntry(entry))
            got += (static_cast<unsigned char>(c) & 0xc0u) != 0x80u;
    } else {
        return;
    }
    // The commands appended after the spelling also refuse for what is in the groups (a bad row,
    // an empty group): for them only a wrong count must be refused.
    if (info.id > CommandId::Spell) {
        fuzzCheck(got == wanted || outcome.isRefusal(), "refused when the count is wrong", entry);
        return;
    }
    fuzzCheck(outcome.isRefusal() == (got != wanted), "refused exactly when the count is wrong",
              entry);
}

// The JSON form refuses and fails exactly as the text does, and a report is one JSON object on
// one line, whatever bytes the entry holds.
void checkJsonForm(CommandId id, const std::string& entry, const Outcome& text) {
    const Outcome json = runCommandAsJson(id, entry);
    fuzzCheck(json.kind == text.kind, "the JSON form has the text form's outcome", entry);
    if (!json.isReport()) {
        fuzzCheck(json.caption == text.caption && json.text == text.text,
                  "the JSON form refuses and fails with the text form's words", json.text);
        return;
    }
    fuzzCheck(json.text.find('\n') + 1 == json.text.size(), "a JSON report is one line", json.text);
    const nlohmann::json object = nlohmann::json::parse(json.text, nullptr, false);
    fuzzCheck(object.is_object(), "a JSON report is an object", json.text);
}

bool namesItsReason(CommandId id) {
    return id == CommandId::TwelveToneMatrix || id == CommandId::RowForms ||
           id == CommandId::RowCombinatoriality || id == CommandId::RowSegments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const CommandId id = typedCommands()[data[0] % typedCommands().size()];
    const std::string entry(reinterpret_cast<const char*>(data + 1), size - 1);
    const CommandInfo& info = commandInfo(id);
    // The triangular relationship is the one report that opens with an empty line.
    const std::string opening =
        (id == CommandId::TriangularRelationship ? "\n" : "") + std::string(info.report.header);

    const Outcome outcome = runCommand(id, entry);
    switch (outcome.kind) {
        case Outcome::Kind::Report:
            fuzzCheck(outcome.caption.empty(), "a report has no caption");
            fuzzCheck(startsWith(outcome.text, opening), "a report starts with its header",
                      outcome.text);
            fuzzCheck(endsWith(outcome.text, kReportSeparator), "a report ends with the separator",
                      outcome.text);
            break;
        case Outcome::Kind::Refusal:
            fuzzCheck(outcome.caption == info.refusal.caption, "the refusal caption",
                      outcome.caption);
            // A row command says on a line of its own what is wrong with the row.
            fuzzCheck(outcome.text == info.refusal.message ||
                          (namesItsReason(info.id) &&
                           startsWith(outcome.text, std::string(info.refusal.message) + "\n")),
                      "the refusal message", outcome.text);
            break;
        case Outcome::Kind::Error:
            fuzzCheck(!outcome.text.empty() && outcome.caption.empty(),
                      "an error is one non-empty Messages line", outcome.text);
            break;
        default:
            fuzzCheck(false, "an outcome is a report, a refusal or an error");
    }
    checkShapeRefusal(info, entry, outcome);
    checkJsonForm(id, entry, outcome);
    return 0;
}
