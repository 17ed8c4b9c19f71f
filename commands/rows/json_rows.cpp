// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/rows/row_commands.h"

#include "commands/report/json_report.h"
#include "commands/rows/row_entries.h"
#include "model/row_combinatoriality.h"
#include "model/row_forms.h"
#include "model/row_segments.h"
#include "model/set_class.h"

namespace {

// Builds a JSON array of the pitch classes in the order given, so a row keeps its sequence.
JsonObject pitchClasses(const TwelveToneRow::Order& order) {
    JsonObject pcs = JsonObject::array();
    for (unsigned int pc : order)
        pcs.push_back(pc);
    return pcs;
}

JsonObject pitchClasses(const TwelveToneRow& row) {
    return pitchClasses(row.order());
}

// One label string per form, in the order the model function returned them; no forms gives an
// empty array.
JsonObject labels(const std::vector<RowForm>& forms) {
    JsonObject list = JsonObject::array();
    for (const RowForm& form : forms)
        list.push_back(label(form));
    return list;
}

// Each group becomes its own nested array of labels, so the result is an array of arrays with N
// labels each.
template <std::size_t N>
JsonObject groupLabels(const std::vector<std::array<RowForm, N>>& groups) {
    JsonObject list = JsonObject::array();
    for (const std::array<RowForm, N>& group : groups)
        list.push_back(labels(std::vector<RowForm>(group.begin(), group.end())));
    return list;
}

// "matrix" holds one array per line of matrix.cells. "forms" maps each label to its form, pairing
// rowFormAt(index) with forms[index], so the key and the pitch classes come from the same index.
JsonObject matrixObject(const TwelveToneRow& row) {
    const TwelveToneMatrix matrix = twelveToneMatrix(row);
    JsonObject cells = JsonObject::array();
    for (const TwelveToneRow::Order& line : matrix.cells)
        cells.push_back(pitchClasses(line));
    const std::array<TwelveToneRow, kRowFormCount> forms = rowForms(row);
    JsonObject byLabel = JsonObject::object();
    for (unsigned int index = 0; index < kRowFormCount; ++index)
        byLabel[label(rowFormAt(index))] = pitchClasses(forms[index]);
    JsonObject out = JsonObject::object();
    out["row"] = pitchClasses(row);
    out["matrix"] = std::move(cells);
    out["forms"] = std::move(byLabel);
    return out;
}

// "matches" holds the labels under which the second row is a form of the first, and is an empty
// array when there are none.
JsonObject formsObject(const TwelveToneRow& row, const TwelveToneRow& other) {
    JsonObject out = JsonObject::object();
    out["row"] = pitchClasses(row);
    out["other"] = pitchClasses(other);
    out["matches"] = labels(matchingForms(row, other));
    return out;
}

JsonObject combinatorialityObject(const TwelveToneRow& row) {
    // The hexachordal results come from one call and feed both the nested "hexachordal" object and
    // "first_hexachord".
    const HexachordalCombinatoriality h = hexachordalCombinatoriality(row);
    JsonObject operations = JsonObject::array();
    for (RowOperation operation : h.operations)
        operations.push_back(operationName(operation));
    JsonObject hexachordal = JsonObject::object();
    hexachordal["complementary"] = labels(h.complementary);
    hexachordal["invariant"] = labels(h.invariant);
    hexachordal["operations"] = std::move(operations);
    hexachordal["verdict"] = verdictName(h.verdict);
    JsonObject out = JsonObject::object();
    out["row"] = pitchClasses(row);
    // The first hexachord is named by its set-class name, whereas the segment object below uses
    // Tn-type names.
    out["first_hexachord"] = identifySetClass(h.firstHexachord).setClass->name;
    out["hexachordal"] = std::move(hexachordal);
    out["tetrachordal"] = groupLabels(tetrachordalCombinatoriality(row));
    out["trichordal"] = groupLabels(trichordalCombinatoriality(row));
    return out;
}

// Templated so the containers returned for discrete and for imbricated segments can be walked
// alike.
template <typename Segments>
JsonObject tnTypeNames(const Segments& segments) {
    JsonObject names = JsonObject::array();
    for (const RowSegment& segment : segments)
        names.push_back(identifySetClass(segment.pitchClasses).tnTypeName);
    return names;
}

JsonObject segmentsObject(const TwelveToneRow& row) {
    JsonObject discrete = JsonObject::object();
    // Discrete keys are "3", "4" and "6"; imbricated keys run from "3" to "6".
    for (unsigned int size : {3u, 4u, 6u})
        discrete[std::to_string(size)] = tnTypeNames(discreteSegments(row, size));
    JsonObject imbricated = JsonObject::object();
    for (unsigned int size = 3; size <= 6; ++size)
        imbricated[std::to_string(size)] = tnTypeNames(imbricatedSegments(row, size));
    JsonObject out = JsonObject::object();
    out["row"] = pitchClasses(row);
    out["intervals"] = intervalSuccession(row);
    out["all_interval"] = isAllInterval(row);
    out["discrete"] = std::move(discrete);
    out["imbricated"] = std::move(imbricated);
    return out;
}

}  // namespace

// Goes through rowCommand like the text report, so entry handling and refusals are the same; only
// the body lambda writes JSON.
Outcome twelveToneMatrixJson(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy) {
    return rowCommand(info, entry, busy,
                      [](const TwelveToneRow& row) { return jsonReport(matrixObject(row)); });
}

// A two-row entry goes through rowPairCommand, so a wrong group count or a bad row is refused
// exactly as in the text report.
Outcome rowFormsJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return rowPairCommand(info, entry, busy,
                          [](const TwelveToneRow& row, const TwelveToneRow& other) {
                              return jsonReport(formsObject(row, other));
                          });
}

Outcome rowCombinatorialityJson(const CommandInfo& info, const std::string& entry,
                                const BusyStart& busy) {
    return rowCommand(info, entry, busy, [](const TwelveToneRow& row) {
        return jsonReport(combinatorialityObject(row));
    });
}

Outcome rowSegmentsJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return rowCommand(info, entry, busy,
                      [](const TwelveToneRow& row) { return jsonReport(segmentsObject(row)); });
}
