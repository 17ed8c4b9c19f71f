#include <optional>
#include <vector>

#include "commands/catalogues.h"
#include "commands/error_scope.h"
#include "commands/prime_form_rows.h"
#include "commands/report_text.h"
#include "commands/reports.h"

namespace {

// The command reads the entry itself, so its error names no operation of the model.
unsigned int pitchOf(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned int>(c - '0');
    if (c == 'a' || c == 'A')
        return 10;
    if (c == 'b' || c == 'B')
        return 11;
    throw std::runtime_error("invalid pitch specified\n\n");
}

int pitchAt(const PitchSet& set, unsigned int i) {
    return static_cast<int>(set.get(i).get());
}

// One line per pitch class of x: x transposed to start on each pitch class of its inversion
// (aligned on x's first), and that transposition rotated left by the line's number.
void appendTranspositions(std::string& out, const PitchSet& x) {
    PitchSet o(x);
    PitchSet u(x);
    u.invert();
    u.transpose(pitchAt(o, 0) - pitchAt(u, 0));
    for (unsigned int i = 0; i < x.cardinality(); ++i) {
        o.transpose(pitchAt(u, i) - pitchAt(o, 0));
        PitchSet r(o);
        r.rotate(i);
        out += '\t';
        out += o.print();
        out += ' ';
        out += r.print();
        out += '\n';
    }
}

void appendLine(std::string& out, const char* label, const std::string& value) {
    out += label;
    out += value;
    out += '\n';
}

void appendCatalogueLines(std::string& out, const PitchSet& s) {
    const std::optional<CatalogueKind> kind = catalogueOfSize(s.cardinality());
    if (!kind)
        return;
    const int k = normalFormRow(*kind, PitchMask::fromSet(s));
    if (k < 0)
        return;
    appendLine(out, "info          : ",
               catalogue(*kind).elements[static_cast<std::size_t>(k)].commentText);
    appendLine(out, "number        : ", std::to_string(k + 1));
}

}  // namespace

Outcome enterSet(const std::string& entry, const BusyStart& busy) {
    const CommandInfo& info = commandInfo(CommandId::EnterSet);
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(info);

    return withinErrorScope([&] {
        PitchSet s("");
        for (char c : text)
            s.add(pitchOf(c));
        announceBusy(busy, info.busyText);

        std::string out;
        out.reserve(512);
        out += info.header;
        out += "\n\n";
        appendLine(out, "cardinality   : ", std::to_string(s.cardinality()));
        appendCatalogueLines(out, s);
        out += '\n';

        appendLine(out, "original set  : ", s.print());
        PitchSet forms(s);
        forms.normalForm();
        appendLine(out, "normal form   : ", forms.print());
        forms.primeForm();
        appendLine(out, "prime form    : ", forms.print());
        out += '\n';

        PitchSet inverse(s);
        inverse.invert();
        appendLine(out, "inverse       : ", inverse.print());
        inverse.normalForm();
        appendLine(out, "inv. normal.  : ", inverse.print());
        std::vector<unsigned int> counts;
        forms.iv(counts);
        out += "int. vector   : ";
        appendCounts(out, counts);
        out += "\n\n";

        PitchSet m(s);
        m.m7();
        appendLine(out, "m7 transform  : ", m.print());
        PitchSet mPrime(m);
        mPrime.primeForm();
        appendLine(out, "m7 prime form : ", mPrime.print());
        counts.clear();
        mPrime.iv(counts);
        out += "m7 int. vector: ";
        appendCounts(out, counts);
        out += "\n\n";

        out += "transpositions:\n\noriginal\n";
        appendTranspositions(out, s);
        out += "\nm7 transform\n";
        appendTranspositions(out, m);
        out += kReportSeparator;
        return Outcome::report(std::move(out));
    });
}
