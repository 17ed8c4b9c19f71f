// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/rows/row_commands.h"

#include <algorithm>

#include "commands/report/report_text.h"
#include "commands/rows/row_entries.h"
#include "model/notation.h"
#include "model/row_combinatoriality.h"
#include "model/row_forms.h"
#include "model/row_segments.h"
#include "model/set_class.h"

namespace {

// Used by the matrix, forms and combinatoriality reports; the segment report states its own
// conventions.
const char kLabelConventions[] =
    "Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion\n"
    "that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.\n";

const char kMatrixConventions[] =
    "Rows are P forms, the entered row on top; columns are I forms. Read a row from the right\n"
    "for its R form, a column from the bottom for its RI form.\n";

const char kMultipleConventions[] =
    "M5 and M7 forms are the forms of the row times 5 and times 7, labelled the same way\n"
    "(M5Pn begins on n).\n";

const char kCombinatorialityConventions[] =
    "Complementary forms begin with a hexachord holding the 6 pitch classes the row's first\n"
    "hexachord leaves out, invariant forms with the same 6. The row's own retrograde and the\n"
    "row itself do not count toward the verdict. Tetrachordal pairs and trichordal triples\n"
    "complete the aggregate with the row's discrete tetrachords or trichords in every place.\n";

const char kSegmentConventions[] =
    "Set classes are named by Tn-type: A for a transposition of Forte's prime form, B for one\n"
    "of its inversion, no letter when the two are the same. Imbricated segments begin at each\n"
    "place in turn and go on past the end from the beginning. Intervals are ascending, 1 to 11.\n";

// The values of the labelled lines start in one column.
constexpr std::size_t kFieldWidth = 24;
// A list that would run past this column goes on on the next line, under its first item.
constexpr std::size_t kLineWidth = 92;

// The header names the rows, and the report is about the first.
void appendHeader(MarkedText& out, const CommandInfo& info, const std::vector<TwelveToneRow>& rows,
                  const char* conventions, const char* moreConventions = "") {
    // After the header come the rows, each marked and followed by a space, then "]..." closes the
    // line; the first row becomes the subject of the whole report.
    out += info.report.header;
    for (const TwelveToneRow& row : rows) {
        out.appendMarked(row.print(), PcSequence::of(row), MarkKind::Row);
        out += ' ';
    }
    out.setSubject(PcSequence::of(rows.front()));
    out += "]...\n\n";
    out += conventions;
    out += moreConventions;
    out += '\n';
}

void appendField(std::string& out, const std::string& name, const std::string& value) {
    // The name is padded to 22 columns and ": " adds 2, so every value starts at column 24.
    appendLeft(out, name, kFieldWidth - 2);
    out += ": ";
    out += value;
    out += '\n';
}

// A labelled line of items separated by spaces, wrapped under the first item; "none" for no
// items.
void appendList(std::string& out, const std::string& name, const std::vector<std::string>& items) {
    // An empty list still gets its line, with "none" as its value.
    if (items.empty()) {
        appendField(out, name, "none");
        return;
    }
    std::string line;
    appendLeft(line, name, kFieldWidth - 2);
    line += ": ";
    bool first = true;
    for (const std::string& item : items) {
        if (!first) {
            // An item that would take the line past 92 columns starts a new line of 24 spaces, so
            // it sits under the first item. Example: at 90 characters, a 4-character label needs
            // 95, which is over 92, so it wraps. The first item never wraps, and no item is cut.
            if (line.size() + 1 + item.size() > kLineWidth) {
                out += line;
                out += '\n';
                // The fresh line already ends at the value column, so no separating space is
                // added.
                line.assign(kFieldWidth, ' ');
            } else {
                line += ' ';
            }
        }
        line += item;
        first = false;
    }
    out += line;
    out += '\n';
}

// A field whose value is a row, marked.
void appendRowField(MarkedText& out, const std::string& name, const TwelveToneRow& row) {
    // The name goes into the plain text unmarked; only the row itself is marked.
    appendLeft(out.text(), name, kFieldWidth - 2);
    out += ": ";
    out.appendMarked(row.print(), PcSequence::of(row), MarkKind::Row);
    out += '\n';
}

// The pitch classes of a segment in the row's order, going on from the beginning past the end.
PcSequence segmentSequence(const TwelveToneRow& row, unsigned int start, unsigned int size) {
    // Places wrap modulo 12: start 10 with size 4 takes places 10, 11, 0 and 1.
    PcSequence segment;
    for (unsigned int k = 0; k < size; ++k)
        segment.push(row[(start + k) % 12]);
    return segment;
}

// A segment, marked, and its Tn-type in brackets.
void appendSegment(MarkedText& out, const TwelveToneRow& row, const RowSegment& segment) {
    // Text and sequence are built from the same start and size, so the mark covers exactly the
    // pitch classes shown.
    out.appendMarked(row.segmentText(segment.start, segment.size),
                     segmentSequence(row, segment.start, segment.size));
    out += " (";
    out += identifySetClass(segment.pitchClasses).tnTypeName;
    out += ')';
}

std::string pitchClassText(unsigned int pc) {
    return PcSequence{pc}.text();
}

// Out is moved from, so it must not be used after this call.
Outcome finished(MarkedText& out) {
    out += kReportSeparator;
    return std::move(out).report();
}

// The matrix: a column of P labels on the left, R labels on the right, I labels on top and RI
// labels below, every cell in a field wide enough for the longest label. A row is marked from
// its P label to its last cell, its R label as the retrograde.
void appendMatrix(MarkedText& out, const TwelveToneMatrix& matrix) {
    // Each label or cell is right-aligned in 5 columns, so a four-character label still keeps a
    // space before it.
    constexpr std::size_t kCell = 5;
    auto appendLabels = [&](auto labelOf) {
        // Four spaces skip the column of P labels, which are right-aligned in 4 columns below.
        std::string line(4, ' ');
        for (unsigned int j = 0; j < 12; ++j)
            appendRight(line, label(labelOf(j)), kCell);
        out += line;
        out += '\n';
    };
    appendLabels([&](unsigned int j) { return matrix.top(j); });
    for (unsigned int i = 0; i < 12; ++i) {
        const std::string left = label(matrix.left(i));
        appendRight(out.text(), left, 4);
        // Taken after the padding, so the mark starts at the label's first character and not at
        // the spaces before it.
        const std::size_t start = out.size() - left.size();
        PcSequence row;
        for (unsigned int j = 0; j < 12; ++j) {
            appendRight(out.text(), pitchClassText(matrix.cells[i][j]), kCell);
            row.push(matrix.cells[i][j]);
        }
        // One mark spans the label and all 12 cells, with the cells' pitch classes as its
        // sequence.
        out.mark(start, row, MarkKind::Row);
        out += "    ";
        // The R label carries the same row reversed, matching the line read from the right.
        out.appendMarked(label(matrix.right(i)), row.reversed(), MarkKind::Row);
        out += '\n';
    }
    appendLabels([&](unsigned int j) { return matrix.bottom(j); });
}

// The 48 forms, one line per number: Pn, In, Rn and RIn side by side.
void appendForms(MarkedText& out, const TwelveToneRow& row) {
    const std::array<TwelveToneRow, kRowFormCount> forms = rowForms(row);
    for (unsigned int n = 0; n < 12; ++n) {
        for (unsigned int op = 0; op < 4; ++op) {
            if (op > 0)
                out += "   ";
            // Forms are stored in blocks of 12 per operation, so op 2 and n 3 give index 27.
            const unsigned int index = op * 12 + n;
            const std::size_t start = out.size();
            // Padding the labels to 5 columns lines up the forms after them.
            appendLeft(out.text(), label(rowFormAt(index)), 5);
            out += forms[index].print();
            // The mark starts at the label, so it covers both the label and the form text.
            out.mark(start, PcSequence::of(forms[index]), MarkKind::Row);
        }
        out += '\n';
    }
}

std::vector<std::string> labelsOf(const std::vector<RowForm>& forms) {
    std::vector<std::string> labels;
    for (const RowForm& form : forms)
        labels.push_back(label(form));
    return labels;
}

template <std::size_t N>
std::vector<std::string> groupsOf(const std::vector<std::array<RowForm, N>>& groups) {
    std::vector<std::string> texts;
    for (const std::array<RowForm, N>& group : groups) {
        // Each group is written as its labels in brackets, separated by ", ".
        std::string text = "(";
        for (std::size_t k = 0; k < N; ++k) {
            if (k > 0)
                text += ", ";
            text += label(group[k]);
        }
        texts.push_back(text + ")");
    }
    return texts;
}

std::string verdictText(const HexachordalCombinatoriality& h) {
    // A None verdict stands alone, with no operations listed.
    if (h.verdict == CombinatorialityVerdict::None)
        return "not combinatorial";
    std::string text = verdictName(h.verdict);
    text += " by ";
    for (std::size_t k = 0; k < h.operations.size(); ++k) {
        if (k > 0)
            text += k + 1 == h.operations.size() ? " and " : ", ";
        text += operationName(h.operations[k]);
    }
    return text;
}

// The width of a column of segments of `size` pitch classes: the segment, the longest Tn-type
// name ("6-Z44A") in brackets, and three spaces.
std::size_t segmentColumn(unsigned int size) {
    // Worked number: a space, the two brackets and the six characters of "6-Z44A" make 9, and
    // three spaces bring it to 12, so a hexachord column is 18 wide.
    return size + 12;
}

void appendDiscrete(MarkedText& out, const TwelveToneRow& row, const char* name,
                    unsigned int size) {
    appendLeft(out.text(), name, kFieldWidth - 2);
    out += ": ";
    bool first = true;
    for (const RowSegment& segment : discreteSegments(row, size)) {
        // Segments on one line are parted by three spaces, with none after the last.
        if (!first)
            out += "   ";
        appendSegment(out, row, segment);
        first = false;
    }
    out += '\n';
}

void appendImbricated(MarkedText& out, const TwelveToneRow& row) {
    std::array<std::array<RowSegment, 12>, 4> segments;
    // The index size - 3 maps sizes 3 to 6 onto slots 0 to 3, here and in the loops below.
    for (unsigned int size = 3; size <= 6; ++size)
        segments[size - 3] = imbricatedSegments(row, size);
    // "place  " is 7 wide, matching the place number right-aligned in 5 plus the two spaces
    // written below.
    std::string line = "place  ";
    const char* const names[4] = {"trichord", "tetrachord", "pentachord", "hexachord"};
    for (unsigned int size = 3; size <= 6; ++size)
        appendLeft(line, names[size - 3], segmentColumn(size));
    // The last heading's padding is dropped so the line ends at its text.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
    for (unsigned int start = 0; start < 12; ++start) {
        appendRight(out.text(), std::to_string(start + 1), 5);
        out += "  ";
        for (unsigned int size = 3; size <= 6; ++size) {
            const std::size_t column = out.size();
            appendSegment(out, row, segments[size - 3][start]);
            // A segment shorter than its column is padded to it. A longer one keeps its own
            // length, pushing the next column to the right.
            if (out.size() < column + segmentColumn(size))
                out.text().append(column + segmentColumn(size) - out.size(), ' ');
        }
        // The marks end before the last class, so the spaces after it go unmarked.
        out.text().erase(out.text().find_last_not_of(' ') + 1);
        out += '\n';
    }
}

}  // namespace

Outcome twelveToneMatrixReport(const CommandInfo& info, const std::string& entry,
                               const BusyStart& busy) {
    return rowCommand(info, entry, busy, [&](const TwelveToneRow& row) {
        MarkedText out;
        appendHeader(out, info, {row}, kLabelConventions, kMatrixConventions);
        // The matrix comes first, then after a blank line the list of forms, then the count of
        // distinct forms.
        appendMatrix(out, twelveToneMatrix(row));
        out += '\n';
        appendForms(out, row);
        const unsigned int distinct = distinctFormCount(row);
        out += '\n';
        out += std::to_string(distinct);
        // Fewer than kRowFormCount distinct forms picks the wording that each form appears under
        // two labels.
        out += distinct == kRowFormCount ? " distinct row forms\n"
                                         : " distinct row forms, each under two labels\n";
        return finished(out);
    });
}

Outcome rowFormsReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return rowPairCommand(
        info, entry, busy, [&](const TwelveToneRow& row, const TwelveToneRow& other) {
            MarkedText out;
            // Both rows go into the header, but the report's subject stays the first.
            appendHeader(out, info, {row, other}, kLabelConventions, kMultipleConventions);
            appendRowField(out, "row", row);
            appendRowField(out, "form", other);
            // The labels come from matchingForms; an empty result prints "none".
            appendList(out.text(), "labels", labelsOf(matchingForms(row, other)));
            return finished(out);
        });
}

Outcome rowCombinatorialityReport(const CommandInfo& info, const std::string& entry,
                                  const BusyStart& busy) {
    return rowCommand(info, entry, busy, [&](const TwelveToneRow& row) {
        MarkedText out;
        appendHeader(out, info, {row}, kLabelConventions, kCombinatorialityConventions);
        // Computed once and used for the first hexachord, the two lists and the verdict.
        const HexachordalCombinatoriality h = hexachordalCombinatoriality(row);
        appendLeft(out.text(), "first hexachord", kFieldWidth - 2);
        out += ": ";
        out.appendMarked(row.segmentText(0, 6), segmentSequence(row, 0, 6));
        // The hexachord is named by its set-class name, while the segment report uses Tn-type
        // names.
        out += " (" + identifySetClass(h.firstHexachord).setClass->name + ")\n";
        appendList(out.text(), "complementary", labelsOf(h.complementary));
        appendList(out.text(), "invariant", labelsOf(h.invariant));
        appendField(out.text(), "verdict", verdictText(h));
        out += '\n';
        appendList(out.text(), "tetrachordal pairs", groupsOf(tetrachordalCombinatoriality(row)));
        appendList(out.text(), "trichordal triples", groupsOf(trichordalCombinatoriality(row)));
        return finished(out);
    });
}

Outcome rowSegmentsReport(const CommandInfo& info, const std::string& entry,
                          const BusyStart& busy) {
    return rowCommand(info, entry, busy, [&](const TwelveToneRow& row) {
        MarkedText out;
        appendHeader(out, info, {row}, kSegmentConventions);
        std::vector<std::string> intervals;
        // Each interval of the succession becomes a list item, wrapped like the other lists.
        for (unsigned int interval : intervalSuccession(row))
            intervals.push_back(std::to_string(interval));
        appendList(out.text(), "intervals", intervals);
        appendField(out.text(), "all-interval", isAllInterval(row) ? "yes" : "no");
        out += '\n';
        // Discrete segments of sizes 3, 4 and 6 each get their own labelled line.
        appendDiscrete(out, row, "discrete trichords", 3);
        appendDiscrete(out, row, "discrete tetrachords", 4);
        appendDiscrete(out, row, "discrete hexachords", 6);
        out += '\n';
        out += "imbricated segments:\n";
        appendImbricated(out, row);
        return finished(out);
    });
}
