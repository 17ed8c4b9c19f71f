#include "commands/json_report.h"

#include <cmath>

Outcome jsonReport(const JsonObject& object) {
    // Reports only carry checked entries and the model's own names, but a byte that is not
    // UTF-8 must still never end the program: it is replaced instead.
    std::string line = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    return Outcome::report(std::move(line));
}

double roundedToFourDecimals(double value) {
    return std::round(value * 10000) / 10000;
}

std::vector<unsigned int> pitchClassesInOrder(const PitchSet& set) {
    std::vector<unsigned int> pcs;
    pcs.reserve(set.elements.size());
    for (const PitchClass& p : set.elements)
        pcs.push_back(p.number);
    return pcs;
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
