/*
 * Reads a typed pitch-class set, works out every fact of its analysis report, and writes that
 * report as text. analysedSet turns each character into a pitch class. analyseSet derives the
 * normal, prime, inverse and m7 forms, the interval vectors, the catalogue row and the
 * transposition tables into one SetAnalysis, which analysisReport lays out as labelled lines.
 * enterSet runs these through setAnalysisCommand, which trims the entry, refuses an empty one, and
 * calls analysedSet before analyseSet.
 */
#include "commands/set_analysis.h"

#include <optional>

#include "commands/catalogues.h"
#include "commands/prime_form_rows.h"
#include "commands/reports.h"

namespace {

// The command reads the entry itself, so its error names no operation of the model.
unsigned int pitchOf(char c) {
    // Digits give 0 to 9, a or A gives 10, and b or B gives 11; any other character, a space
    // included, throws.
    if (c >= '0' && c <= '9')
        return static_cast<unsigned int>(c - '0');
    if (c == 'a' || c == 'A')
        return 10;
    if (c == 'b' || c == 'B')
        return 11;
    throw std::runtime_error("invalid pitch specified\n\n");
}

// The result is an int so that the difference of two pitch classes can go below zero.
int pitchAt(const PitchSet& set, unsigned int i) {
    return static_cast<int>(set.get(i).get());
}

// One line per pitch class of x: x transposed to start on each pitch class of its inversion
// (aligned on x's first), and that transposition rotated left by the line's number.
std::vector<TranspositionLine> transpositionsOf(const PitchSet& x) {
    PitchSet o(x);
    PitchSet u(x);
    u.invert();
    // Shifts the inversion so that its first pitch class equals the set's first, giving both
    // tables the same starting point.
    u.transpose(pitchAt(o, 0) - pitchAt(u, 0));
    std::vector<TranspositionLine> lines;
    lines.reserve(x.cardinality());
    for (unsigned int i = 0; i < x.cardinality(); ++i) {
        // The shift is worked from o's current first pitch class, so each line lands on u's i-th
        // pitch class whatever the line before did. With o starting on 3 and u[i] on 8, the shift
        // is 5.
        o.transpose(pitchAt(u, i) - pitchAt(o, 0));
        PitchSet r(o);
        r.rotate(i);
        lines.push_back({o, std::move(r)});
    }
    return lines;
}

void findCatalogueRow(SetAnalysis& analysis) {
    // Only cardinalities with a catalogue are looked up; any other leaves the row null and the
    // number 0.
    const std::optional<CatalogueKind> kind = catalogueOfSize(analysis.original.cardinality());
    if (!kind)
        return;
    const int k = normalFormRow(*kind, PitchMask::fromSet(analysis.original));
    // A negative row means the normal form is not in the catalogue.
    if (k < 0)
        return;
    analysis.catalogueRow = &catalogue(*kind).elements[static_cast<std::size_t>(k)];
    analysis.number = static_cast<unsigned int>(k) + 1;
}

void appendLine(std::string& out, const char* label, const std::string& value) {
    out += label;
    out += value;
    out += '\n';
}

void appendTranspositions(std::string& out, const std::vector<TranspositionLine>& lines) {
    for (const TranspositionLine& line : lines) {
        out += '\t';
        out += line.transposed.print();
        out += ' ';
        out += line.rotated.print();
        out += '\n';
    }
}

std::string analysisReport(const SetAnalysis& a) {
    std::string out;
    out.reserve(512);
    out += commandInfo(CommandId::EnterSet).header;
    out += "\n\n";
    appendLine(out, "cardinality   : ", std::to_string(a.original.cardinality()));
    // The info and number lines appear only when a catalogue row was found.
    if (a.catalogueRow) {
        appendLine(out, "info          : ", a.catalogueRow->commentText);
        appendLine(out, "number        : ", std::to_string(a.number));
    }
    out += '\n';

    appendLine(out, "original set  : ", a.original.print());
    appendLine(out, "normal form   : ", a.normalForm.print());
    appendLine(out, "prime form    : ", a.primeForm.print());
    out += '\n';

    appendLine(out, "inverse       : ", a.inverse.print());
    appendLine(out, "inv. normal.  : ", a.inverseNormalForm.print());
    out += "int. vector   : ";
    appendCounts(out, a.intervalVector);
    out += "\n\n";

    appendLine(out, "m7 transform  : ", a.m7Transform.print());
    appendLine(out, "m7 prime form : ", a.m7PrimeForm.print());
    out += "m7 int. vector: ";
    appendCounts(out, a.m7IntervalVector);
    out += "\n\n";

    out += "transpositions:\n\noriginal\n";
    appendTranspositions(out, a.transpositions);
    out += "\nm7 transform\n";
    appendTranspositions(out, a.m7Transpositions);
    out += kReportSeparator;
    return out;
}

}  // namespace

PitchSet analysedSet(const std::string& text) {
    PitchSet set("");
    for (char c : text)
        set.add(pitchOf(c));
    return set;
}

SetAnalysis analyseSet(const PitchSet& set) {
    SetAnalysis a;
    a.original = set;
    findCatalogueRow(a);

    a.normalForm = set;
    // Each form starts from a copy. The prime form is worked from the normal form, and both
    // interval vectors come from prime forms.
    a.normalForm.normalForm();
    a.primeForm = a.normalForm;
    a.primeForm.primeForm();
    a.inverse = set;
    a.inverse.invert();
    a.inverseNormalForm = a.inverse;
    a.inverseNormalForm.normalForm();
    a.primeForm.iv(a.intervalVector);

    a.m7Transform = set;
    a.m7Transform.m7();
    a.m7PrimeForm = a.m7Transform;
    a.m7PrimeForm.primeForm();
    a.m7PrimeForm.iv(a.m7IntervalVector);

    a.transpositions = transpositionsOf(set);
    a.m7Transpositions = transpositionsOf(a.m7Transform);
    return a;
}

Outcome enterSet(const std::string& entry, const BusyStart& busy) {
    // The trimmed entry is not used here; the report is written from the analysis alone.
    return setAnalysisCommand(entry, busy, [](const std::string&, const SetAnalysis& analysis) {
        return Outcome::report(analysisReport(analysis));
    });
}
