// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_analysis.h"

#include <optional>

#include "commands/catalogues/catalogues.h"
#include "commands/catalogues/prime_form_rows.h"
#include "commands/report/mask_cache.h"
#include "commands/sets/set_commands.h"
#include "commands/sets/set_labels.h"
#include "model/notation.h"

namespace {

// The command reads the entry itself, so its error names no operation of the model.
unsigned int pitchOf(char c) {
    if (const std::optional<unsigned int> pitchClass = pitchClassOfCharacter(c))
        return *pitchClass;
    throw std::runtime_error("invalid pitch specified\n\n");
}

PcSequence mapped(const PcSequence& x, unsigned int (*f)(unsigned int)) {
    PcSequence out = x;
    for (unsigned int i = 0; i < x.size; ++i)
        out.pcs[i] = static_cast<unsigned char>(f(x[i]));
    return out;
}

TranspositionTable transpositionsOf(const PcSequence& x) {
    TranspositionTable table;
    table.set = x;
    // The aligned inversion's pitch class i is 2 x[0] - x[i], so line i moves x by x[0] - x[i].
    for (unsigned int i = 0; i < x.size; ++i)
        table.shifts[i] = static_cast<unsigned char>(x[0] >= x[i] ? x[0] - x[i] : x[0] + 12 - x[i]);
    return table;
}

// The analysis's labels are padded to this width before their colon.
constexpr std::size_t kLabelWidth = 14;

void appendValue(std::string& out, const std::string& value) {
    out += value;
    out += '\n';
}

void appendValue(std::string& out, const PcSequence& value) {
    value.appendTo(out);
    out += '\n';
}

void appendLine(std::string& out, const char* label, const std::string& value) {
    out += label;
    appendValue(out, value);
}

// A line whose value is a set: its label padded to the labels' column, then the colon.
template <typename Value>
void appendSetLine(std::string& out, const char* label, const Value& value) {
    const std::size_t start = out.size();
    out += label;
    out.append(start + kLabelWidth - out.size(), ' ');
    out += ": ";
    appendValue(out, value);
}

// A table is written line by line into one buffer: a batch writes two of them per entry.
void appendTranspositions(std::string& out, const TranspositionTable& table) {
    char text[12 * 28];
    char* p = text;
    for (unsigned int i = 0; i < table.set.size; ++i) {
        const TranspositionLine line = transpositionLine(table, i);
        *p++ = '\t';
        for (unsigned char pc : line.transposed)
            *p++ = kPitchClassNotation[pc];
        *p++ = ' ';
        for (unsigned char pc : line.rotated)
            *p++ = kPitchClassNotation[pc];
        *p++ = '\n';
    }
    out.append(text, static_cast<std::size_t>(p - text));
}

// The report's lines that the order of the entry leaves alone, between the lines that depend
// on it.
struct AnalysisText {
    std::string cardinalityAndRow;  // through the empty line after the catalogue lines
    std::string forms;              // normal and prime form
    std::string inverseForms;       // inverse normal form and interval vector
    std::string m7Forms;            // m7 prime form and interval vector
};

AnalysisText analysisTextOf(PitchMask mask) {
    const SetFacts facts = setFactsOf(mask);
    AnalysisText text;
    appendLine(text.cardinalityAndRow, "cardinality   : ", std::to_string(mask.count()));
    if (facts.catalogueRow) {
        appendLine(text.cardinalityAndRow, "info          : ", facts.catalogueRow->commentText);
        appendLine(text.cardinalityAndRow, "number        : ", std::to_string(facts.number));
    }
    text.cardinalityAndRow += '\n';
    appendSetLine(text.forms, kNormalFormLabel, facts.normalForm.print());
    appendSetLine(text.forms, kPrimeFormLabel, facts.primeForm.print());
    text.forms += '\n';
    appendSetLine(text.inverseForms, kInverseNormalLabel, facts.inverseNormalForm.print());
    text.inverseForms += "int. vector   : ";
    appendCounts(text.inverseForms, facts.intervalVector);
    text.inverseForms += "\n\n";
    appendSetLine(text.m7Forms, kM7PrimeFormLabel, facts.m7PrimeForm.print());
    text.m7Forms += "m7 int. vector: ";
    appendCounts(text.m7Forms, facts.m7IntervalVector);
    text.m7Forms += "\n\n";
    return text;
}

std::string analysisReport(const CommandInfo& info, const SetAnalysis& a) {
    static MaskCache<AnalysisText> cache;
    const AnalysisText& fixed = cache.get(a.mask, [&] { return analysisTextOf(a.mask); });
    // Written where the last report was, whose room is enough for most reports, then copied
    // out at its own size.
    thread_local std::string out;
    out.clear();
    out += info.report.header;
    out += "\n\n";
    out += fixed.cardinalityAndRow;
    appendSetLine(out, kOriginalSetLabel, a.original);
    out += fixed.forms;
    appendSetLine(out, kInverseLabel, a.inverse);
    out += fixed.inverseForms;
    appendSetLine(out, kM7TransformLabel, a.m7Transform);
    out += fixed.m7Forms;
    out += "transpositions:\n\noriginal\n";
    appendTranspositions(out, a.transpositions);
    out += "\nm7 transform\n";
    appendTranspositions(out, a.m7Transpositions);
    out += kReportSeparator;
    return std::string(out);
}

}  // namespace

PcSequence analysedSet(const std::string& text) {
    PcSequence set;
    unsigned int seen = 0;
    for (char c : text) {
        const unsigned int pc = pitchOf(c);
        if (seen & (1u << pc))
            continue;
        seen |= 1u << pc;
        set.pcs[set.size++] = static_cast<unsigned char>(pc);
    }
    return set;
}

SetAnalysis analyseSet(const PcSequence& set) {
    SetAnalysis a;
    a.original = set;
    a.mask = set.mask();
    a.inverse = mapped(set, [](unsigned int pc) { return (12 - pc) % 12; });
    a.m7Transform = mapped(set, [](unsigned int pc) { return 7 * pc % 12; });
    a.transpositions = transpositionsOf(a.original);
    a.m7Transpositions = transpositionsOf(a.m7Transform);
    return a;
}

TranspositionLine transpositionLine(const TranspositionTable& table, unsigned int i) {
    const PcSequence& x = table.set;
    TranspositionLine line{x, x};
    for (unsigned int k = 0; k < x.size; ++k) {
        const unsigned int pc = x[k] + table.shifts[i];
        line.transposed.pcs[k] = static_cast<unsigned char>(pc >= 12 ? pc - 12 : pc);
    }
    for (unsigned int k = 0; k < x.size; ++k)
        line.rotated.pcs[k] = line.transposed.pcs[k + i < x.size ? k + i : k + i - x.size];
    return line;
}

SetFacts setFactsOf(PitchMask mask) {
    const PitchSet set = mask.ascending();
    SetFacts facts;
    if (const std::optional<CatalogueKind> kind = catalogueOfSize(set.cardinality())) {
        const int k = normalFormRow(*kind, mask);
        if (k >= 0) {
            facts.catalogueRow = &catalogue(*kind).elements[static_cast<std::size_t>(k)];
            facts.number = static_cast<unsigned int>(k) + 1;
        }
    }
    facts.normalForm = set;
    facts.normalForm.normalForm();
    facts.primeForm = facts.normalForm;
    facts.primeForm.primeForm();
    facts.primeForm.iv(facts.intervalVector);
    facts.inverseNormalForm = set;
    facts.inverseNormalForm.invert();
    facts.inverseNormalForm.normalForm();
    PitchSet m7 = set;
    m7.m7();
    facts.m7PrimeForm = m7;
    facts.m7PrimeForm.primeForm();
    facts.m7PrimeForm.iv(facts.m7IntervalVector);
    return facts;
}

Outcome enterSet(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return setAnalysisCommand(info, entry, busy,
                              [&info](const std::string&, const SetAnalysis& analysis) {
                                  return Outcome::report(analysisReport(info, analysis));
                              });
}
