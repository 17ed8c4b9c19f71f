/*
 * Writes the analysis of one entered set as a JSON object. setAnalysisCommand checks the entry and
 * works out the SetAnalysis, then analysisObject lays out its forms, interval vectors and
 * transposition tables as keys in a fixed order.
 */
#include "commands/json_report.h"
#include "commands/json_reports.h"
#include "commands/set_analysis.h"

namespace {

// One object per line of `lines`, in their order, each pairing the transposed set with its
// rotation.
JsonObject transpositionTable(const std::vector<TranspositionLine>& lines) {
    JsonObject table = JsonObject::array();
    for (const TranspositionLine& line : lines) {
        table.push_back({{"transposed", pitchClassesInOrder(line.transposed)},
                         {"rotated", pitchClassesInOrder(line.rotated)}});
    }
    return table;
}

JsonObject analysisObject(const std::string& entry, const SetAnalysis& a) {
    JsonObject out = JsonObject::object();
    out["entry"] = entry;
    out["cardinality"] = a.original.cardinality();
    // A set matched to no catalogue row still gets the info and number keys, set to null, so every
    // object carries the same keys.
    out["info"] = a.catalogueRow ? JsonObject(a.catalogueRow->commentText) : JsonObject(nullptr);
    out["number"] = a.catalogueRow ? JsonObject(a.number) : JsonObject(nullptr);
    out["original_set"] = pitchClassesInOrder(a.original);
    out["normal_form"] = pitchClassesInOrder(a.normalForm);
    out["prime_form"] = pitchClassesInOrder(a.primeForm);
    out["inverse"] = pitchClassesInOrder(a.inverse);
    out["inverse_normal_form"] = pitchClassesInOrder(a.inverseNormalForm);
    out["interval_vector"] = a.intervalVector;
    out["m7_transform"] = pitchClassesInOrder(a.m7Transform);
    out["m7_prime_form"] = pitchClassesInOrder(a.m7PrimeForm);
    out["m7_interval_vector"] = a.m7IntervalVector;
    // A nested object: the table of the original set under original, and the table of its M7
    // transform under m7_transform.
    out["transpositions"] = {{"original", transpositionTable(a.transpositions)},
                             {"m7_transform", transpositionTable(a.m7Transpositions)}};
    return out;
}

}  // namespace

Outcome enterSetJson(const std::string& entry, const BusyStart& busy) {
    return setAnalysisCommand(entry, busy, [](const std::string& text, const SetAnalysis& a) {
        // The object's entry is the text that setAnalysisCommand hands to the lambda, not `entry`
        // itself.
        return jsonReport(analysisObject(text, a));
    });
}
