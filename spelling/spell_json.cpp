// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spell_json.h"

#include <utility>

// Each group starts with an empty "sets" array, and addSet appends to the group added last, so
// every set lands in the group most recently opened by addGroup.
void SpellingJson::addGroup(int number, int t0, const std::string& comment) {
    JsonObject group = JsonObject::object();
    group["number"] = number;
    group["t0"] = t0;
    // A group with no comment gets JSON null for "comment", not an empty string.
    group["comment"] = comment.empty() ? JsonObject(nullptr) : JsonObject(comment);
    group["sets"] = JsonObject::array();
    m_groups.push_back(std::move(group));
}

void SpellingJson::addSet(const PitchSet& set, const std::string& spelling) {
    JsonObject notes = JsonObject::array();
    // "notes" keeps the set's own element order, while "set" takes the order pitchClassesInOrder
    // gives, so the two arrays can list the members differently.
    for (const PitchClass& p : set.elements)
        notes.push_back(p.name());
    JsonObject out = JsonObject::object();
    out["set"] = pitchClassesInOrder(set);
    out["spelling"] = spelling;
    out["notes"] = std::move(notes);
    m_groups.back()["sets"].push_back(std::move(out));
}

JsonObject SpellingJson::finish(const std::string& title, const std::string& outputFile,
                                const std::string& lilyPondFile) {
    JsonObject out = JsonObject::object();
    out["title"] = title;
    out["output_file"] = outputFile;
    out["lilypond_file"] = lilyPondFile;
    // The gathered groups are moved into the result and m_groups starts again as an empty array,
    // so the same object can gather a further run.
    out["groups"] = std::move(m_groups);
    m_groups = JsonObject::array();
    return out;
}
