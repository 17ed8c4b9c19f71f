// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_inspection.h"

#include <stdexcept>
#include <vector>

#include "commands/report/report_text.h"
#include "commands/sets/set_labels.h"
#include "model/normal_order.h"
#include "model/notation.h"
#include "model/note_names.h"
#include "model/set_class_profile.h"

namespace {

// The label is padded to the same width of 19 as in the profile's report, so the inspector's lines
// line up the same way.
void appendLine(std::string& out, const std::string& label, const std::string& value) {
    appendLeft(out, label, 19);
    out += ": ";
    out += value;
    out += '\n';
}

std::string nameOrNone(const SetClass* setClass) {
    return setClass ? setClass->name : "none";
}

// For example, 3 with inversion gives "T3I".
std::string operationName(unsigned int n, bool inverted) {
    return "T" + std::to_string(n) + (inverted ? "I" : "");
}

// The operations T0..T11 and T0I..T11I that take `from` to `to`, in that order.
std::string operationsTaking(PitchMask from, PitchMask to) {
    // All 24 operations are tried, transpositions first, and every one that lands on `to` is
    // listed with spaces between; the result is an empty string when none does.
    std::string text;
    for (bool inversion : {false, true}) {
        for (unsigned int n = 0; n < 12; ++n) {
            if ((inversion ? from.inverted(n) : from.transposed(n)) != to)
                continue;
            if (!text.empty())
                text += ' ';
            text += operationName(n, inversion);
        }
    }
    return text;
}

}  // namespace

// Note names are first turned into the compact notation, then each character is read in turn. The
// first character that is not a pitch class ends the reading with a message, and a runtime_error
// from the conversion becomes the message too. `set` is assigned only after every character has
// been read, so on either failure it stays empty.
InspectedEntry readInspectedEntry(const std::string& entry) {
    InspectedEntry read;
    const std::string text = trimEntry(entry);
    if (text.empty())
        return read;
    try {
        const std::string compact = groupInCompactNotation(text);
        PcSequence set;
        for (std::size_t i = 0; i < compact.size(); ++i) {
            const std::optional<unsigned int> pc = pitchClassOfCharacter(compact[i]);
            if (!pc) {
                read.message = "\"" + characterAt(compact, i) +
                               "\" is not a pitch class: use 0 to 9, a and b, or note names";
                return read;
            }
            set.push(*pc);
        }
        read.set = set;
    } catch (const std::runtime_error& error) {
        read.message = error.what();
    }
    return read;
}

// Any message or an empty set counts as no set on that line.
std::optional<PcSequence> plainEntryOnLine(const std::string& line) {
    const InspectedEntry read = readInspectedEntry(line);
    if (!read.message.empty() || read.set.empty())
        return std::nullopt;
    return read.set;
}

// The Rahn prime form is listed only when it differs from Forte's. The symmetry line gives the
// number of operations that map the set onto itself, followed by their names. The subsets line
// counts distinct classes per size, e.g. "3 of 2, 4 of 3", skipping sizes with none. The last line
// names the operations that take the prime form to the set as typed.
std::string inspectedFacts(const PcSequence& set) {
    if (set.empty())
        return "Type a set, click the clock or put the Workspace caret on a set.\n";
    const SetClassProfile p = profileSet(set);
    const SetClass& c = *p.identity.setClass;
    const PitchMask mask = set.mask();
    std::string out;
    appendLine(out, kNormalOrderLabel, p.normalOrder.text());
    appendLine(out, kFortePrimeFormLabel, c.primeForm.print());
    if (c.primeFormRahn != c.primeForm)
        appendLine(out, kRahnPrimeFormLabel, c.primeFormRahn.print());
    appendLine(out, "Forte name", c.name);
    appendLine(out, "Tn-type", p.identity.tnTypeName);
    appendLine(out, "common name", p.identity.commonName.value_or("none"));
    appendLine(out, "interval vector", intervalVectorText(c.vector));
    appendLine(out, "Z partner", nameOrNone(c.zPartner));
    appendLine(out, "complement", nameOrNone(p.complementClass));
    appendLine(out, "M5 / M7",
               nameOrNone(p.m5Class) + " / " + nameOrNone(setClassOf(mask.multiplied(7))));
    appendLine(out, "symmetry",
               std::to_string(p.symmetry.transpositions + p.symmetry.inversions) + ": " +
                   operationsTaking(mask, mask));
    std::string subsets;
    for (std::size_t k = 2; k < p.subsets.size(); ++k) {
        if (p.subsets[k].empty())
            continue;
        if (!subsets.empty())
            subsets += ", ";
        subsets += std::to_string(p.subsets[k].size()) + " of " + std::to_string(k);
    }
    appendLine(out, "subset classes", subsets.empty() ? "none" : subsets);
    appendLine(out, "what you typed",
               operationsTaking(c.primeForm, mask) + " of " + c.primeForm.print());
    return out;
}

// Adds n to each pitch class, keeping the order.
PcSequence transposed(const PcSequence& set, unsigned int n) {
    return set.mapped([n](unsigned int pc) { return pc + n; });
}

// Takes each pitch class from 12, keeping the order.
PcSequence inverted(const PcSequence& set) {
    return set.mapped([](unsigned int pc) { return 12 - pc; });
}

PcSequence multipliedBy5(const PcSequence& set) {
    return set.mapped([](unsigned int pc) { return pc * 5; });
}

// The complement is rebuilt from the mask in ascending order, so the entry's order does not carry
// over.
PcSequence complementOf(const PcSequence& set) {
    return PcSequence::ascending(set.mask().complement());
}
