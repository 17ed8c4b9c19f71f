// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_commands.h"

#include <optional>

#include "commands/report/json_report.h"
#include "commands/report/mask_cache.h"
#include "commands/sets/set_class_entries.h"
#include "model/set_class_names.h"

namespace {

// These helpers turn an absent value into JSON null, so the key is still written.
JsonObject nameOrNull(const SetClass* setClass) {
    return setClass ? JsonObject(setClass->name) : JsonObject(nullptr);
}

JsonObject textOrNull(const std::optional<std::string>& text) {
    return text ? JsonObject(*text) : JsonObject(nullptr);
}

JsonObject boolOrNull(const std::optional<bool>& value) {
    return value ? JsonObject(*value) : JsonObject(nullptr);
}

// A measure that is present is rounded to four decimals before it is written.
JsonObject measureOrNull(const std::optional<double>& value) {
    return value ? JsonObject(roundedToFourDecimals(*value)) : JsonObject(nullptr);
}

// A set as an object of its pitch classes and its class name, the name null when no class is
// given.
JsonObject setWithName(const PcSequence& pitchClasses, const SetClass* setClass) {
    JsonObject set = JsonObject::object();
    set["pcs"] = pitchClasses;
    set["forte_name"] = nameOrNull(setClass);
    return set;
}

// The members of a profile that depend only on the set's pitch classes, between those that
// depend on their order.
struct ProfileJson {
    std::string classMembers;  // cardinality to complement
    std::string m5Class;       // the M5 set's forte_name
    std::string symmetryAndSubsets;
};

// Dereferences the identity's class without a check, so the profile must carry one. Each object is
// turned into member text by jsonMembers, and profileLine splices that text between the members
// that depend on order.
ProfileJson profileJsonOf(const SetClassProfile& p) {
    const SetClass& c = *p.identity.setClass;
    JsonObject out = JsonObject::object();
    out["cardinality"] = c.cardinality;
    out["normal_order"] = p.normalOrder;
    out["forte_name"] = c.name;
    out["tn_type"] = p.identity.tnTypeName;
    out["description"] = textOrNull(p.identity.commonName);
    out["prime_form"] = PcSequence::ascending(c.primeForm);
    out["prime_form_rahn"] = PcSequence::ascending(c.primeFormRahn);
    out["interval_vector"] = c.vector;
    out["z_partner"] = nameOrNull(c.zPartner);
    // Without a complement class, the whole complement member is null rather than an object with a
    // null name.
    out["complement"] =
        p.complementClass ? setWithName(p.complement, p.complementClass) : JsonObject(nullptr);
    JsonObject tail = JsonObject::object();
    tail["symmetry"] = {{"transpositions", p.symmetry.transpositions},
                        {"inversions", p.symmetry.inversions}};
    JsonObject subsets = JsonObject::object();
    // Starts at index 2 and stops before the last index. With s entries, keys 2 through s-2 are
    // written, each a decimal string mapping class names to counts.
    for (std::size_t k = 2; k + 1 < p.subsets.size(); ++k) {
        JsonObject counts = JsonObject::object();
        for (const SubsetCount& s : p.subsets[k])
            counts[s.setClass->name] = s.count;
        subsets[std::to_string(k)] = std::move(counts);
    }
    tail["subsets"] = std::move(subsets);
    // The M5 class is kept as a bare JSON value, a quoted name or null, and written after the M5
    // set's "forte_name" key.
    return {jsonMembers(out), jsonText(nameOrNull(p.m5Class)), jsonMembers(tail)};
}

// The keys in the order of docs/json.md.
std::string profileLine(const std::string& entry, const PitchSet& set) {
    // Keyed by the set's mask, so entries with the same pitch classes in any order share one
    // computed profile. Only the entry, its ordered pitch classes and the M5 set's order are
    // written on each call.
    static MaskCache<ProfileJson> cache;
    const ProfileJson& fixed =
        cache.get(PitchMask::fromSet(set), [&] { return profileJsonOf(profileSet(set)); });
    // Written where the last line was, then copied out at its own size.
    thread_local std::string out;
    out.clear();
    out += "{\"entry\":";
    appendJsonString(out, entry);
    out += ",\"pcs\":";
    appendJsonNumbers(out, pitchClassesInOrder(set));
    out += ',';
    out += fixed.classMembers;
    out += ",\"m5\":{\"pcs\":";
    appendJsonNumbers(out, m5InOrder(set));
    out += ",\"forte_name\":";
    out += fixed.m5Class;
    out += "},";
    out += fixed.symmetryAndSubsets;
    out += "}\n";
    return std::string(out);
}

// Each set's class is looked up from its mask. The optional relations and asim become null when
// absent, while icvsim is always a rounded number.
JsonObject relationsObject(const PitchSet& a, const PitchSet& b, const SetRelations& r) {
    JsonObject out = JsonObject::object();
    out["a"] = setWithName(pitchClassesInOrder(a), setClassOf(PitchMask::fromSet(a)));
    out["b"] = setWithName(pitchClassesInOrder(b), setClassOf(PitchMask::fromSet(b)));
    out["literal_subset"] = r.literalSubset;
    out["literal_superset"] = r.literalSuperset;
    out["abstract_subset"] = r.abstractSubset;
    out["abstract_superset"] = r.abstractSuperset;
    out["complement_related"] = r.complementRelated;
    out["z_related"] = r.zRelated;
    out["k"] = boolOrNull(r.k);
    out["kh"] = boolOrNull(r.kh);
    out["r0"] = boolOrNull(r.r0);
    out["r1"] = boolOrNull(r.r1);
    out["r2"] = boolOrNull(r.r2);
    out["rp"] = boolOrNull(r.rp);
    out["asim"] = measureOrNull(r.asim);
    out["icvsim"] = roundedToFourDecimals(r.icvsim);
    return out;
}

// One row per class in the order given. The description is null when commonNameOf finds no name
// for the prime form.
JsonObject listObject(unsigned int n, const std::vector<const SetClass*>& classes) {
    JsonObject rows = JsonObject::array();
    for (const SetClass* c : classes) {
        JsonObject row = JsonObject::object();
        row["number"] = c->number;
        row["forte_name"] = c->name;
        row["prime_form"] = PcSequence::ascending(c->primeForm);
        row["interval_vector"] = c->vector;
        row["z_partner"] = nameOrNull(c->zPartner);
        row["description"] = textOrNull(commonNameOf(c->primeForm));
        rows.push_back(std::move(row));
    }
    JsonObject out = JsonObject::object();
    out["cardinality"] = n;
    out["set_classes"] = std::move(rows);
    return out;
}

}  // namespace

// The profile line is already serialized text, so it goes to Outcome::report directly instead of
// through jsonReport.
Outcome setClassProfileJson(const CommandInfo& info, const std::string& entry,
                            const BusyStart& busy) {
    return profileCommand(info, entry, busy, [](const std::string& text, const PitchSet& set) {
        return Outcome::report(profileLine(text, set));
    });
}

// compareCommand supplies both parsed sets and their relations. The object is built and serialized
// here.
Outcome compareSetsJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return compareCommand(info, entry, busy,
                          [](const PitchSet& a, const PitchSet& b, const SetRelations& r) {
                              return jsonReport(relationsObject(a, b, r));
                          });
}

// The cardinality given to the list comes with the classes that setClassListCommand selected.
Outcome listOfSetClassesJson(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy) {
    return setClassListCommand(info, entry, busy,
                               [](unsigned int n, const std::vector<const SetClass*>& classes) {
                                   return jsonReport(listObject(n, classes));
                               });
}
