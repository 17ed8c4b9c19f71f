// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_commands.h"
#include "commands/sets/set_labels.h"

#include <optional>
#include <vector>

#include "commands/report/json_report.h"
#include "commands/report/marked_text.h"
#include "commands/report/report_text.h"
#include "commands/sets/set_class_entries.h"
#include "model/normal_order.h"
#include "model/notation.h"
#include "model/set_class_catalogue.h"

namespace {

// What the complement command finds: the set as entered and the pitch classes it leaves out.
struct ComplementResult {
    std::string entry;         // trimmed
    PitchSet set;              // entry order, repeats dropped
    PcSequence pcs;            // the complement, ascending
    PcSequence normal;         // its normal order; empty for the aggregate's
    const SetClass* setClass;  // its class; null for the aggregate's
};

// Takes the complement of the set's mask and lists it ascending. The normal order and class are
// filled in only when that complement has pitch classes, so an entry holding all twelve leaves
// `normal` empty and `setClass` null. For example, 037 leaves 1245689ab, whose class is then
// looked up.
ComplementResult complementOf(const std::string& text, const PitchSet& set) {
    const PitchMask complement = PitchMask::fromSet(set).complement();
    ComplementResult result{text, set, PcSequence::ascending(complement), {}, nullptr};
    if (!complement.empty()) {
        result.normal = forteNormalOrder(complement);
        result.setClass = setClassOf(complement);
    }
    return result;
}

// "label    : value", the value marked as naming `pcs` where it names a set.
void appendLine(MarkedText& out, const char* label, const std::string& value,
                const PcSequence* pcs = nullptr) {
    appendLeft(out.text(), label, 19);
    out += ": ";
    // Only a non-empty sequence is marked. The aggregate's "none" lines and the Forte name line,
    // which passes no sequence, are written as plain text.
    if (pcs && !pcs->empty())
        out.appendMarked(value, *pcs);
    else
        out += value;
    out += '\n';
}

Outcome reportOf(const CommandInfo& info, const ComplementResult& r) {
    MarkedText out;
    appendGroupsHeader(out, info.report.header, {r.set});
    // A null class is the sign of the aggregate's case, so "none" stands in place of an empty
    // sequence's text.
    appendLine(out, kComplementLabel, r.setClass ? r.pcs.text() : "none", &r.pcs);
    appendLine(out, kNormalOrderLabel, r.setClass ? r.normal.text() : "none", &r.normal);
    appendLine(out, "Forte name", r.setClass ? r.setClass->name : "none");
    out += kReportSeparator;
    // The subject is the set as entered, not its complement.
    out.setSubject(PcSequence::of(r.set));
    return std::move(out).report();
}

JsonObject jsonOf(const ComplementResult& r) {
    JsonObject out = JsonObject::object();
    out["entry"] = r.entry;
    out["pcs"] = pitchClassesInOrder(r.set);
    out["complement"] = r.pcs;
    out["normal_order"] = r.normal;
    // For the aggregate, forte_name is JSON null, while complement and normal_order are written as
    // the empty sequences.
    out["forte_name"] = r.setClass ? JsonObject(r.setClass->name) : JsonObject(nullptr);
    return out;
}

}  // namespace

Outcome complementReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    // profileCommand reads the entry and hands over its text and set. The lambda holds `info` by
    // reference for the report header, which the JSON form below does not need.
    return profileCommand(info, entry, busy, [&info](const std::string& text, const PitchSet& set) {
        return reportOf(info, complementOf(text, set));
    });
}

Outcome complementJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return profileCommand(info, entry, busy, [](const std::string& text, const PitchSet& set) {
        return jsonReport(jsonOf(complementOf(text, set)));
    });
}
