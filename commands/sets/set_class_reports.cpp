// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_commands.h"
#include "commands/sets/set_labels.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "commands/report/mask_cache.h"
#include "commands/sets/set_class_entries.h"
#include "model/notation.h"
#include "model/set_class_names.h"

namespace {

// The label is padded by appendLeft to a width of 19, so the colons of all the report's lines
// stand in one column.
void appendLine(std::string& out, const std::string& label, const std::string& value) {
    appendLeft(out, label, 19);
    out += ": ";
    out += value;
    out += '\n';
}

// A line whose value is a set, marked from its label to the end of the set; `after` follows the
// set on the line ("(9-11)").
void appendSetLine(MarkedText& out, const char* label, const std::string& set,
                   const PcSequence& pcs, const std::string& after = "") {
    // The offset taken before the label, and mark called before `after` is appended, make the
    // marked span run from the label through the set but leave the trailing class name outside it.
    const std::size_t start = out.size();
    appendLeft(out.text(), label, 19);
    out += ": ";
    out += set;
    out.mark(start, pcs);
    out += after;
    out += '\n';
}

std::string nameOrNone(const SetClass* setClass) {
    return setClass ? setClass->name : "none";
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// An empty optional means the relation does not apply to these sets, and the line says so instead
// of yes or no.
std::string yesNo(const std::optional<bool>& value) {
    return value ? yesNo(*value) : "not defined";
}

// Four decimals: 0.5 is written "0.5000".
std::string decimal(const std::optional<double>& value) {
    if (!value)
        return "not defined";
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", *value);
    return text;
}

// The lines of a profile that depend only on the set's pitch classes, between the two that
// depend on their order.
struct ProfileText {
    MarkedText classLines;  // cardinality to complement
    std::string m5Class;    // after the M5 line's pitch classes: " (5-20)"
    std::string symmetryAndSubsets;
};

// Builds the cached part of a profile from its order-free facts. The class lines are a MarkedText
// because their set values are marked. The M5 class name is kept apart because it follows the
// per-entry M5 pitch classes. When there is no complement class, the complement line is plain
// "none" and carries no mark.
ProfileText profileTextOf(const SetClassProfile& p) {
    const SetClass& c = *p.identity.setClass;
    ProfileText text;
    MarkedText& out = text.classLines;
    appendLine(out.text(), "cardinality", std::to_string(c.cardinality));
    appendSetLine(out, kNormalOrderLabel, p.normalOrder.text(), p.normalOrder);
    appendLine(out.text(), "Forte name", c.name);
    appendLine(out.text(), "Tn-type", p.identity.tnTypeName);
    appendLine(out.text(), "common name", p.identity.commonName.value_or("none"));
    appendSetLine(out, kFortePrimeFormLabel, c.primeForm.print(),
                  PcSequence::ascending(c.primeForm));
    appendSetLine(out, kRahnPrimeFormLabel, c.primeFormRahn.print(),
                  PcSequence::ascending(c.primeFormRahn));
    appendLine(out.text(), "interval vector", intervalVectorText(c.vector));
    appendLine(out.text(), "Z partner", nameOrNone(c.zPartner));
    if (p.complementClass) {
        appendSetLine(out, kComplementLabel, p.complement.text(), p.complement,
                      " (" + p.complementClass->name + ")");
    } else {
        appendLine(out.text(), kComplementLabel, "none");
    }
    text.m5Class = " (" + p.m5Class->name + ")";
    std::string& tail = text.symmetryAndSubsets;
    appendLine(tail, "symmetry",
               "Tn " + std::to_string(p.symmetry.transpositions) + ", TnI " +
                   std::to_string(p.symmetry.inversions));
    // Subsets of 2 to n - 1 pitch classes: none for a set of one or two.
    if (p.subsets.size() <= 3)
        appendLine(tail, "subsets", "none");
    // p.subsets is indexed by subset size, and its last index is left out. For a four-note set
    // p.subsets has 5 entries, so k takes 2 and 3.
    for (std::size_t k = 2; k + 1 < p.subsets.size(); ++k) {
        std::string counts;
        // Each size's classes are written as "name:count", separated by spaces.
        for (const SubsetCount& s : p.subsets[k]) {
            if (!counts.empty())
                counts += ' ';
            counts += s.setClass->name + ":" + std::to_string(s.count);
        }
        appendLine(tail, "subsets of " + std::to_string(k), counts);
    }
    return text;
}

// Each set line carries its Forte name after the set and is marked as one of the two sets.
// Relations held as optionals read "not defined" when absent, and the two similarity indices are
// written to four decimals.
void appendRelations(MarkedText& marked, const PitchSet& a, const PitchSet& b,
                     const SetRelations& r) {
    appendSetLine(marked, kSetALabel, a.print(), PcSequence::of(a),
                  " (" + setClassOf(PitchMask::fromSet(a))->name + ")");
    appendSetLine(marked, kSetBLabel, b.print(), PcSequence::of(b),
                  " (" + setClassOf(PitchMask::fromSet(b))->name + ")");
    std::string& out = marked.text();
    appendLine(out, "literal subset", yesNo(r.literalSubset));
    appendLine(out, "literal superset", yesNo(r.literalSuperset));
    appendLine(out, "abstract subset", yesNo(r.abstractSubset));
    appendLine(out, "abstract superset", yesNo(r.abstractSuperset));
    appendLine(out, "complement related", yesNo(r.complementRelated));
    appendLine(out, "Z related", yesNo(r.zRelated));
    appendLine(out, "K", yesNo(r.k));
    appendLine(out, "Kh", yesNo(r.kh));
    appendLine(out, "R0", yesNo(r.r0));
    appendLine(out, "R1", yesNo(r.r1));
    appendLine(out, "R2", yesNo(r.r2));
    appendLine(out, "Rp", yesNo(r.rp));
    appendLine(out, "ASIM", decimal(r.asim));
    appendLine(out, "IcVSIM", decimal(r.icvsim));
}

// One line per class: number, name, prime form, vector, Z partner ("-" for none) and common
// name, in columns as wide as the listing needs.
void appendClassList(MarkedText& out, const std::vector<const SetClass*>& classes) {
    // The first pass only measures the widest name and vector, so that the second pass can pad
    // every line to the same columns.
    std::size_t nameWidth = 0;
    std::size_t vectorWidth = 0;
    for (const SetClass* c : classes) {
        nameWidth = std::max(nameWidth, c->name.size());
        vectorWidth = std::max(vectorWidth, intervalVectorText(c->vector).size());
    }
    for (const SetClass* c : classes) {
        std::string line;
        // Numbers below ten get a leading zero, so 7 is written "07" and the names start in one
        // column.
        if (c->number < 10)
            line += '0';
        line += std::to_string(c->number);
        line += "    ";
        appendLeft(line, c->name, nameWidth);
        line += "    ";
        // The prime form's start and end are recorded so that only the prime form is marked, not
        // the whole line.
        const std::size_t primeForm = line.size();
        line += c->primeForm.print();
        const std::size_t primeFormEnd = line.size();
        line += "    ";
        appendLeft(line, intervalVectorText(c->vector), vectorWidth);
        line += "    ";
        appendLeft(line, c->zPartner ? c->zPartner->name : "-", nameWidth);
        if (const std::optional<std::string> name = commonNameOf(c->primeForm)) {
            line += "    ";
            line += *name;
        }
        const std::size_t start = out.size();
        // The line is written in two pieces so the mark can be placed when the output ends exactly
        // at the prime form. The rest is then cut at its last non-space, which drops the Z-partner
        // padding left over when no common name follows.
        out += std::string_view(line).substr(0, primeFormEnd);
        out.mark(start + primeForm, PcSequence::ascending(c->primeForm));
        out += std::string_view(line).substr(primeFormEnd,
                                             line.find_last_not_of(' ') + 1 - primeFormEnd);
        out += '\n';
    }
}

}  // namespace

// The lines that depend only on the pitch classes come from a static cache keyed by the set's mask
// and are built once per mask. Only the pitch-classes line and the M5 line, which follow the
// entry's order, are written for each call.
Outcome setClassProfile(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return profileCommand(info, entry, busy, [&info](const std::string&, const PitchSet& set) {
        static MaskCache<ProfileText> cache;
        const ProfileText& fixed =
            cache.get(PitchMask::fromSet(set), [&] { return profileTextOf(profileSet(set)); });
        // Written where the last report was, then copied out at its own size.
        thread_local MarkedText out;
        out.clear();
        out += info.report.header;
        out += "\n\n";
        appendSetLine(out, kPitchClassesLabel, set.print(), PcSequence::of(set));
        out.append(fixed.classLines);
        // The M5 pitch classes keep the entry's order, so they are worked out for each entry; only
        // their class name comes from the cache.
        const PcSequence m5 = m5InOrder(set);
        appendSetLine(out, kM5Label, m5.text(), m5, fixed.m5Class);
        out += fixed.symmetryAndSubsets;
        out += kReportSeparator;
        // The report's subject is the set in the order it was entered.
        out.setSubject(PcSequence::of(set));
        return out.reportCopy();
    });
}

// The subject of the comparison's report is set A, in its entered order.
Outcome compareSets(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return compareCommand(
        info, entry, busy,
        [&info](const PitchSet& a, const PitchSet& b, const SetRelations& relations) {
            MarkedText out;
            appendGroupsHeader(out, info.report.header, {a, b});
            appendRelations(out, a, b, relations);
            out += kReportSeparator;
            out.setSubject(PcSequence::of(a));
            return std::move(out).report();
        });
}

// The header is followed by the number and "...", then a blank line before the columns.
Outcome listOfSetClasses(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return setClassListCommand(
        info, entry, busy, [&info](unsigned int n, const std::vector<const SetClass*>& classes) {
            MarkedText out(info.report.header);
            out += std::to_string(n);
            out += "...\n\n";
            appendClassList(out, classes);
            out += kReportSeparator;
            return std::move(out).report();
        });
}
