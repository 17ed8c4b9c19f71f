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

TranspositionTable transpositionsOf(const PcSequence& x) {
    TranspositionTable table;
    table.set = x;
    // The aligned inversion's pitch class i is 2 x[0] - x[i], so line i moves x by x[0] - x[i].
    for (unsigned int i = 0; i < x.size(); ++i)
        table.shifts[i] = static_cast<unsigned char>(x[0] >= x[i] ? x[0] - x[i] : x[0] + 12 - x[i]);
    return table;
}

// The analysis's labels are padded to this width before their colon.
constexpr std::size_t kLabelWidth = 14;

void appendLine(std::string& out, const char* label, const std::string& value) {
    out += label;
    out += value;
    out += '\n';
}

// A line whose value is a set: its label padded to the labels' column, then the colon. The
// line is marked from its label to the end of the set.
void appendSetLine(MarkedText& out, const char* label, const PcSequence& value) {
    const std::size_t start = out.size();
    out += label;
    out.text().append(start + kLabelWidth - out.size(), ' ');
    out += ": ";
    value.appendTo(out.text());
    out.mark(start, value);
    out += '\n';
}

void appendSetLine(MarkedText& out, const char* label, const PitchSet& value) {
    const std::size_t start = out.size();
    out += label;
    out.text().append(start + kLabelWidth - out.size(), ' ');
    out += ": ";
    out += value.print();
    out.mark(start, PcSequence::of(value));
    out += '\n';
}

// A table is written line by line into one buffer: a batch writes two of them per entry. Each
// line holds two marks, the moved set and its rotation.
void appendTranspositions(MarkedText& out, const TranspositionTable& table) {
    char text[12 * 28] = {};
    char* p = text;
    const unsigned int n = table.set.size();
    std::array<TranspositionLine, 12> lines;
    for (unsigned int i = 0; i < n; ++i) {
        lines[i] = transpositionLine(table, i);
        *p++ = '\t';
        for (unsigned char pc : lines[i].transposed)
            *p++ = kPitchClassNotation[pc];
        *p++ = ' ';
        for (unsigned char pc : lines[i].rotated)
            *p++ = kPitchClassNotation[pc];
        *p++ = '\n';
    }
    const std::size_t start = out.size();
    out.text().append(text, static_cast<std::size_t>(p - text));
    // Each line: a tab, the moved set, a space, its rotation, the line feed.
    for (unsigned int i = 0; i < n; ++i) {
        const std::size_t line = start + i * (2 * n + 3);
        out.mark(line + 1, line + 1 + n, lines[i].transposed);
        out.mark(line + n + 2, line + 2 * n + 2, lines[i].rotated);
    }
}

// The report's lines that the order of the entry leaves alone, between the lines that depend
// on it, with their marks.
struct AnalysisText {
    MarkedText cardinalityAndRow;  // through the empty line after the catalogue lines
    MarkedText forms;              // normal and prime form
    MarkedText inverseForms;       // inverse normal form and interval vector
    MarkedText m7Forms;            // m7 prime form and interval vector
};

AnalysisText analysisTextOf(PitchMask mask) {
    const SetFacts facts = setFactsOf(mask);
    AnalysisText text;
    std::string& row = text.cardinalityAndRow.text();
    appendLine(row, "cardinality   : ", std::to_string(mask.count()));
    if (facts.catalogueRow) {
        appendLine(row, "info          : ", facts.catalogueRow->commentText);
        appendLine(row, "number        : ", std::to_string(facts.number));
    }
    row += '\n';
    appendSetLine(text.forms, kNormalFormLabel, facts.normalForm);
    appendSetLine(text.forms, kPrimeFormLabel, facts.primeForm);
    text.forms += '\n';
    appendSetLine(text.inverseForms, kInverseNormalLabel, facts.inverseNormalForm);
    text.inverseForms += "int. vector   : ";
    appendCounts(text.inverseForms.text(), facts.intervalVector);
    text.inverseForms += "\n\n";
    appendSetLine(text.m7Forms, kM7PrimeFormLabel, facts.m7PrimeForm);
    text.m7Forms += "m7 int. vector: ";
    appendCounts(text.m7Forms.text(), facts.m7IntervalVector);
    text.m7Forms += "\n\n";
    return text;
}

Outcome analysisReport(const CommandInfo& info, const SetAnalysis& a) {
    static MaskCache<AnalysisText> cache;
    const AnalysisText& fixed = cache.get(a.mask, [&] { return analysisTextOf(a.mask); });
    // Written where the last report was, whose room is enough for most reports, then copied
    // out at its own size.
    thread_local MarkedText out;
    out.clear();
    out += info.report.header;
    out += "\n\n";
    out.append(fixed.cardinalityAndRow);
    appendSetLine(out, kOriginalSetLabel, a.original);
    out.append(fixed.forms);
    appendSetLine(out, kInverseLabel, a.inverse);
    out.append(fixed.inverseForms);
    appendSetLine(out, kM7TransformLabel, a.m7Transform);
    out.append(fixed.m7Forms);
    out += "transpositions:\n\noriginal\n";
    appendTranspositions(out, a.transpositions);
    out += "\nm7 transform\n";
    appendTranspositions(out, a.m7Transpositions);
    out += kReportSeparator;
    out.setSubject(a.original);
    return out.reportCopy();
}

}  // namespace

PcSequence analysedSet(const std::string& text) {
    PcSequence set;
    for (char c : text)
        set.push(pitchOf(c));
    return set;
}

SetAnalysis analyseSet(const PcSequence& set) {
    SetAnalysis a;
    a.original = set;
    a.mask = set.mask();
    a.inverse = set.mapped([](unsigned int pc) { return 12 - pc; });
    a.m7Transform = set.mapped([](unsigned int pc) { return 7 * pc; });
    a.transpositions = transpositionsOf(a.original);
    a.m7Transpositions = transpositionsOf(a.m7Transform);
    return a;
}

TranspositionLine transpositionLine(const TranspositionTable& table, unsigned int i) {
    const PcSequence& x = table.set;
    const unsigned int shift = table.shifts[i];
    TranspositionLine line;
    line.transposed = x.mapped([shift](unsigned int pc) { return pc + shift; });
    line.rotated = line.transposed.rotated(i);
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
                                  return analysisReport(info, analysis);
                              });
}
