// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/json_report.h"

#include <cmath>

Outcome jsonReport(const JsonObject& object) {
    std::string line = jsonText(object);
    line += '\n';
    return Outcome::report(std::move(line));
}

std::string jsonText(const JsonObject& value) {
    // Reports only carry checked entries and the model's own names, but a byte that is not
    // UTF-8 must still never end the program: it is replaced instead.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendJsonString(std::string& out, const std::string& text) {
    // Entries are mostly plain pitch-class text, which goes as it is; anything JSON escapes or
    // that is not ASCII goes through the library.
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            out += jsonText(text);
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

std::string jsonMembers(const JsonObject& object) {
    const std::string text = jsonText(object);
    return text.substr(1, text.size() - 2);
}

JsonObject textOrNull(const std::string& text) {
    return text.empty() ? JsonObject() : JsonObject(text);
}

double roundedToFourDecimals(double value) {
    return std::round(value * 10000) / 10000;
}

void to_json(JsonObject& out, const PcSequence& pcs) {
    out = JsonObject::array();
    for (const unsigned int pc : pcs)
        out.push_back(pc);
}

PcSequence pitchClassesInOrder(const PitchSet& set) {
    return PcSequence::of(set);
}

JsonObject entryAndGroupsJson(const std::string& entry, const std::vector<PitchSet>& groups) {
    JsonObject pitchClasses = JsonObject::array();
    for (const PitchSet& group : groups)
        pitchClasses.push_back(pitchClassesInOrder(group));
    JsonObject out = JsonObject::object();
    out["entry"] = entry;
    out["groups"] = std::move(pitchClasses);
    return out;
}

JsonObject labelledSetJson(std::size_t position, const PitchSet& set) {
    JsonObject out = JsonObject::object();
    out["label"] = "Set" + std::to_string(position);
    out["set"] = pitchClassesInOrder(set);
    out["comment"] = set.commentText;
    return out;
}
