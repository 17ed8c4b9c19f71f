// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "commands/report/json_report.h"
#include "commands/report/mask_cache.h"
#include "commands/sets/set_analysis.h"
#include "commands/sets/set_commands.h"

namespace {

// The members that the order of the entry leaves alone, between those that depend on it.
struct AnalysisJson {
    std::string cardinalityAndRow;  // cardinality, info, number
    std::string forms;              // normal_form, prime_form
    std::string inverseForms;       // inverse_normal_form, interval_vector
    std::string m7Forms;            // m7_prime_form, m7_interval_vector
};

AnalysisJson analysisJsonOf(PitchMask mask) {
    const SetFacts facts = setFactsOf(mask);
    JsonObject row = JsonObject::object();
    row["cardinality"] = mask.count();
    row["info"] =
        facts.catalogueRow ? JsonObject(facts.catalogueRow->commentText) : JsonObject(nullptr);
    row["number"] = facts.catalogueRow ? JsonObject(facts.number) : JsonObject(nullptr);
    JsonObject forms = JsonObject::object();
    forms["normal_form"] = pitchClassesInOrder(facts.normalForm);
    forms["prime_form"] = pitchClassesInOrder(facts.primeForm);
    JsonObject inverseForms = JsonObject::object();
    inverseForms["inverse_normal_form"] = pitchClassesInOrder(facts.inverseNormalForm);
    inverseForms["interval_vector"] = facts.intervalVector;
    JsonObject m7Forms = JsonObject::object();
    m7Forms["m7_prime_form"] = pitchClassesInOrder(facts.m7PrimeForm);
    m7Forms["m7_interval_vector"] = facts.m7IntervalVector;
    return {jsonMembers(row), jsonMembers(forms), jsonMembers(inverseForms), jsonMembers(m7Forms)};
}

// Pitch classes as an array of numbers, "[0,11,4]", written at `p`; returns the end.
char* writePcs(char* p, const PcSequence& pcs) {
    // Each pitch class with the comma before it, three bytes apart (a one-digit number writes
    // a byte past its end, which the next write covers).
    static const char kNumbers[] = ",0 ,1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ,9 ,10,11";
    char* start = p;
    for (unsigned int i = 0; i < pcs.size(); ++i) {
        const char* number = kNumbers + 3 * pcs[i];
        std::memcpy(p, number, 3);
        p += pcs[i] >= 10 ? 3 : 2;
    }
    // The first comma opens the array; an empty one has none.
    if (p == start)
        *p++ = '[';
    else
        *start = '[';
    *p++ = ']';
    return p;
}

template <std::size_t N>
char* writeLiteral(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

void appendPcs(std::string& out, const PcSequence& pcs) {
    char text[40];
    out.append(text, static_cast<std::size_t>(writePcs(text, pcs) - text));
}

// A table is written into one buffer: a batch writes two of them per entry.
void appendTable(std::string& out, const TranspositionTable& table) {
    char text[12 * 112];
    char* p = text;
    *p++ = '[';
    for (unsigned int i = 0; i < table.set.size(); ++i) {
        const TranspositionLine line = transpositionLine(table, i);
        if (i > 0)
            *p++ = ',';
        p = writeLiteral(p, "{\"transposed\":");
        p = writePcs(p, line.transposed);
        p = writeLiteral(p, ",\"rotated\":");
        p = writePcs(p, line.rotated);
        *p++ = '}';
    }
    *p++ = ']';
    out.append(text, static_cast<std::size_t>(p - text));
}

// The keys in the order of docs/json.md, the report's order.
std::string analysisLine(const std::string& entry, const SetAnalysis& a) {
    static MaskCache<AnalysisJson> cache;
    const AnalysisJson& fixed = cache.get(a.mask, [&] { return analysisJsonOf(a.mask); });
    // Written where the last line was, whose room is enough for most lines, then copied out
    // at its own size.
    thread_local std::string out;
    out.clear();
    out += "{\"entry\":";
    appendJsonString(out, entry);
    out += ',';
    out += fixed.cardinalityAndRow;
    out += ",\"original_set\":";
    appendPcs(out, a.original);
    out += ',';
    out += fixed.forms;
    out += ",\"inverse\":";
    appendPcs(out, a.inverse);
    out += ',';
    out += fixed.inverseForms;
    out += ",\"m7_transform\":";
    appendPcs(out, a.m7Transform);
    out += ',';
    out += fixed.m7Forms;
    out += ",\"transpositions\":{\"original\":";
    appendTable(out, a.transpositions);
    out += ",\"m7_transform\":";
    appendTable(out, a.m7Transpositions);
    out += "}}\n";
    return std::string(out);
}

}  // namespace

Outcome enterSetJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return setAnalysisCommand(info, entry, busy, [](const std::string& text, const SetAnalysis& a) {
        return Outcome::report(analysisLine(text, a));
    });
}
