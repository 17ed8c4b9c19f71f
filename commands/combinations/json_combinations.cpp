// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/combinations/combination_commands.h"
#include "commands/combinations/combinations.h"
#include "commands/report/group_list_command.h"
#include "commands/report/json_report.h"

namespace {

// Builds one object per transposition, in the order commonToneLines gives, so index j and its
// label match the text report's line j.
JsonObject commonToneSets(const std::vector<CommonToneLine>& lines) {
    JsonObject sets = JsonObject::array();
    for (std::size_t j = 0; j < lines.size(); ++j) {
        JsonObject set = labelledSetJson(j, lines[j].united);
        set["comment"] = lines[j].comment;
        set["common_tones"] = lines[j].commonTones;
        sets.push_back(std::move(set));
    }
    return sets;
}

// A hexachord whose prime form has no catalogue row still appears in the output, with "info" set
// to JSON null.
JsonObject infoOf(const PitchSet* row) {
    return row ? JsonObject(row->commentText) : JsonObject(nullptr);
}

// Parses a stored trichord text back into a set so the pair can be written as pitch-class arrays
// rather than text.
JsonObject pitchClassesOfText(const std::string& text) {
    return pitchClassesInOrder(PitchSet(text));
}

}  // namespace

// Shares commonToneLines with the text report, so both forms list the same transpositions with the
// same counts.
Outcome commonTonesJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return groupListEntry(info, entry, busy, [&](const std::vector<PitchSet>& groups) {
        JsonObject out = entryAndGroupsJson(entry, groups);
        out["sets"] = commonToneSets(commonToneLines(groups[0], groups[1]));
        return jsonReport(out);
    });
}

Outcome generatedHexachordsJson(const CommandInfo& info, const std::string& entry,
                                const BusyStart& busy) {
    return groupListEntry(info, entry, busy, [&](const std::vector<PitchSet>& groups) {
        const GeneratedHexachords result = generateHexachords(groups[0], groups[1]);
        JsonObject hexachords = JsonObject::array();
        // Reads rows[j] beside found.elements[j], relying on generateHexachords pushing one row
        // entry for each member.
        for (std::size_t j = 0; j < result.found.elements.size(); ++j) {
            JsonObject set = labelledSetJson(j, result.found.elements[j]);
            set["info"] = infoOf(result.rows[j]);
            hexachords.push_back(std::move(set));
        }
        JsonObject reduced = JsonObject::array();
        for (const PitchSet& hexachord : result.reduced.elements) {
            // Each reduced entry is a catalogue row; its pitch classes go under "set" and its
            // comment text under "info".
            reduced.push_back(
                {{"set", pitchClassesInOrder(hexachord)}, {"info", hexachord.commentText}});
        }
        JsonObject out = entryAndGroupsJson(entry, groups);
        out["hexachords"] = std::move(hexachords);
        out["reduced"] = std::move(reduced);
        return jsonReport(out);
    });
}

Outcome trichordalGeneratorsJson(const CommandInfo& info, const std::string& entry,
                                 const BusyStart& busy) {
    return trichordalGeneratorsCommand(
        info, entry, busy,
        [](const std::string& text, const PitchSet& hexachord, const TrichordalGenerators& result) {
            JsonObject generators = JsonObject::array();
            for (std::size_t j = 0; j < result.found.elements.size(); ++j)
                generators.push_back(labelledSetJson(j, result.found.elements[j]));
            JsonObject pairs = JsonObject::array();
            for (const GeneratorPair& pair : result.pairs) {
                // Each pair becomes a two-element array of two pitch-class arrays, in the order
                // the pairs were first found.
                pairs.push_back(JsonObject::array(
                    {pitchClassesOfText(pair.first), pitchClassesOfText(pair.second)}));
            }
            JsonObject out = JsonObject::object();
            out["entry"] = text;
            out["hexachord"] = pitchClassesInOrder(hexachord);
            out["generators"] = std::move(generators);
            out["pairs"] = std::move(pairs);
            return jsonReport(out);
        });
}
