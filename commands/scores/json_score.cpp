// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_commands.h"

#include "commands/report/json_report.h"
#include "commands/scores/score_analysis.h"

Outcome analyseScoreJson(const CommandInfo& info, const std::string& path, const BusyStart& busy) {
    return scoreCommand(info, path, busy, [&info, &path](ScoreSegments& found) {
        return scoreReportJson(info, path, found);
    });
}

Outcome scoreReportJson(const CommandInfo& info, const std::string& path, ScoreSegments& found) {
    JsonObject head;
    // Escaped rather than read as Latin-1, so that a file name of any bytes can be had back.
    head["file"] = escapedBytes(path);
    head["title"] = textOrNull(found.title);
    head["composer"] = textOrNull(found.composer);
    head["by"] = info.cli.choice;
    std::string line = "{" + jsonMembers(head) + ",\"segments\":[";
    // Written as text, segment by segment: an object tree of a large score's segments took
    // several times the memory of the score.
    bool first = true;
    for (const Segment& s : found.segments) {
        const SonorityText& text = found.texts.of(s.pitchClasses);
        line += first ? "{\"measure\":" : ",{\"measure\":";
        first = false;
        appendJsonString(line, s.measure);
        line += ",\"offset\":";
        line += offsetNumber(s.offset);
        line += ",\"pcs\":";
        line += text.pcsJson;
        line += ",\"forte_name\":";
        appendJsonString(line, text.identity.setClass->name);
        line += ",\"tn_type\":";
        appendJsonString(line, text.identity.tnTypeName);
        line += '}';
    }
    JsonObject summary = JsonObject::array();
    for (const SetClassTally& t : found.tallies)
        summary.push_back({{"forte_name", t.setClass->name}, {"count", t.count}});
    line += "],\"summary\":";
    line += jsonText(summary);
    line += "}\n";
    return Outcome::report(std::move(line));
}
