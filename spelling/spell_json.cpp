#include "spelling/spell_json.h"

#include "commands/json_report.h"
#include "spelling/spelled_groups.h"

namespace {

JsonObject setObject(const SpelledSet& spelled) {
    JsonObject notes = JsonObject::array();
    for (const PitchClass& p : spelled.set.elements)
        notes.push_back(p.name());
    JsonObject out = JsonObject::object();
    out["set"] = pitchClassesInOrder(spelled.set);
    out["spelling"] = spelled.spelling;
    out["notes"] = std::move(notes);
    return out;
}

JsonObject groupObject(const SpelledGroup& group) {
    JsonObject sets = JsonObject::array();
    for (const SpelledSet& set : group.sets)
        sets.push_back(setObject(set));
    JsonObject out = JsonObject::object();
    out["number"] = group.number;
    out["t0"] = group.t0;
    out["comment"] = group.comment.empty() ? JsonObject(nullptr) : JsonObject(group.comment);
    out["sets"] = std::move(sets);
    return out;
}

}  // namespace

Outcome runSpellingJson(const std::string& groupsFilePath) {
    return spellGroupsFile(groupsFilePath, [](const SpelledGroups& spelled, std::string) {
        JsonObject groups = JsonObject::array();
        for (const SpelledGroup& group : spelled.groups)
            groups.push_back(groupObject(group));
        JsonObject out = JsonObject::object();
        out["title"] = spelled.title;
        out["output_file"] = spelled.outputFile;
        out["lilypond_file"] = spelled.lilyPondFile;
        out["groups"] = std::move(groups);
        return jsonReport(out);
    });
}
