// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_commands.h"

#include "commands/report/json_report.h"
#include "commands/scores/score_analysis.h"

namespace {

JsonObject textOrNull(const std::string& text) {
    return text.empty() ? JsonObject() : JsonObject(text);
}

}  // namespace

Outcome analyseScoreJson(const CommandInfo& info, const std::string& path, const BusyStart& busy) {
    return scoreCommand(info, path, busy, [&info, &path](const ScoreAnalysis& analysis) {
        return scoreReportJson(info, path, analysis);
    });
}

Outcome scoreReportJson(const CommandInfo& info, const std::string& path,
                        const ScoreAnalysis& analysis) {
    JsonObject segments = JsonObject::array();
    for (const Sonority& s : analysis.sonorities) {
        JsonObject segment;
        segment["measure"] = s.measure;
        // A whole number of quarters prints as one ("4", not "4.0"), as in the text.
        segment["offset"] = s.offset.denominator() == 1 ? JsonObject(s.offset.numerator())
                                                        : JsonObject(s.offset.toDouble());
        segment["pcs"] = s.pitchClasses.pitchClasses();
        segment["forte_name"] = s.identity.setClass->name;
        segment["tn_type"] = s.identity.tnTypeName;
        segments.push_back(std::move(segment));
    }
    JsonObject summary = JsonObject::array();
    for (const SetClassTally& t : analysis.tallies)
        summary.push_back({{"forte_name", t.setClass->name}, {"count", t.count}});

    JsonObject object;
    // Escaped rather than read as Latin-1, so that a file name of any bytes can be had back.
    object["file"] = escapedBytes(path);
    object["title"] = textOrNull(analysis.title);
    object["composer"] = textOrNull(analysis.composer);
    object["by"] = info.cli.choice;
    object["segments"] = std::move(segments);
    object["summary"] = std::move(summary);
    return jsonReport(object);
}
