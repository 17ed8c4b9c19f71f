// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/print_set_collection.h"

#include <optional>
#include <string_view>

#include "commands/catalogues/catalogues.h"
#include "commands/catalogues/hexachord_tags.h"
#include "commands/catalogues/prime_form_rows.h"
#include "commands/report/report_text.h"
#include "model/notation.h"

namespace {

// The transposition of a label: one character of the notation, or 10 and 11 in decimal.
std::optional<unsigned int> transpositionOf(std::string_view number) {
    // Only "10" and "11" are read in decimal. A single character is read through the notation, and
    // any other text gives no transposition.
    if (number == "10" || number == "11")
        return number == "10" ? 10u : 11u;
    if (number.size() == 1)
        return pitchClassOfCharacter(number.front());
    return std::nullopt;
}

// The group a label "t3(037)" or "it6(037)" names, moved as it says.
std::optional<PcSequence> transformedGroup(std::string_view label) {
    // A leading 'i' marks an inversion and is removed before the rest is checked. Four characters
    // is the shortest that can hold "t", a transposition, "(" and ")". An empty group is refused
    // further down.
    const bool inverted = !label.empty() && label.front() == 'i';
    if (inverted)
        label.remove_prefix(1);
    const std::size_t open = label.find('(');
    if (label.size() < 4 || label.front() != 't' || open == std::string_view::npos ||
        label.back() != ')')
        return std::nullopt;
    // The transposition is the text between 't' and '('.
    const std::optional<unsigned int> n = transpositionOf(label.substr(1, open - 1));
    if (!n)
        return std::nullopt;
    PcSequence moved;
    for (char c : label.substr(open + 1, label.size() - open - 2)) {
        const std::optional<unsigned int> pc = pitchClassOfCharacter(c);
        if (!pc)
            return std::nullopt;
        // t3(037) pushes 3, 6 and 10. The inversion pushes n + 12 − pc, so it6(037) pushes 18, 15
        // and 11. The 12 keeps the unsigned difference from wrapping when pc exceeds n.
        moved.push(inverted ? *n + 12 - *pc : *pc + *n);
    }
    if (moved.empty())
        return std::nullopt;
    return moved;
}

}  // namespace

// Appends the whole comment first, so that each word's position in the comment plus `base` is its
// offset in the output. Runs of spaces are skipped. Only words that parse as a moved group get a
// mark.
void appendTransformLabels(MarkedText& out, const std::string& comment) {
    const std::size_t base = out.size();
    out += comment;
    std::size_t at = 0;
    while (at < comment.size()) {
        const std::size_t start = comment.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        std::size_t end = comment.find(' ', start);
        if (end == std::string::npos)
            end = comment.size();
        if (const std::optional<PcSequence> group =
                transformedGroup(std::string_view(comment).substr(start, end - start)))
            out.mark(base + start, base + end, *group);
        at = end;
    }
}

void printSetCollection(MarkedText& out, const PitchSetCollection& sets, bool withComments) {
    const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);
    for (std::size_t i = 0; i < sets.elements.size(); ++i) {
        const PitchSet& set = sets.elements[i];
        const std::string t = set.print();
        const std::array<int, 2> rows = hexachordRowsOf(t);
        // The mark starts at the offset that appendSetLabel returns and covers the set's text
        // appended after it.
        const std::size_t label = appendSetLabel(out.text(), i);
        out += t;
        const PcSequence aggregate = PcSequence::of(set);
        // Twelve pitch classes are marked as a row, and anything shorter as a set.
        out.mark(label, aggregate, aggregate.size() == 12 ? MarkKind::Row : MarkKind::Set);
        if (withComments) {
            out += "    ";
            appendTransformLabels(out, set.commentText);
        }
        for (int row : rows) {
            if (row < 0)
                continue;
            const std::string& tag = hexachordTag(row);
            // The mark starts at the tag's first non-blank character, so the padding before the
            // name is not marked.
            const std::size_t name = out.size() + tag.find_first_not_of(' ');
            out += tag;
            out.mark(name, PcSequence::of(hexachords.get(static_cast<unsigned int>(row))));
        }
        out += '\n';
    }
}

// Moves the caller's text into a MarkedText and back again. The earlier text is kept with the new
// lines after it, and the marks are dropped.
void printSetCollection(std::string& out, const PitchSetCollection& sets, bool withComments) {
    MarkedText text(std::move(out));
    printSetCollection(text, sets, withComments);
    out = std::move(text.text());
}

// Writes to the stream only after the whole text is built.
void printSetCollection(std::ostream& out, const PitchSetCollection& sets, bool withComments) {
    std::string text;
    printSetCollection(text, sets, withComments);
    out << text;
}

// Each half is read as a set of pitch classes and looked up by its prime form. For a text of seven
// to eleven characters, the second half has fewer than six.
std::array<int, 2> hexachordRowsOf(const std::string& text) {
    return {
        primeFormRow(CatalogueKind::Hexachords, PitchMask::fromText(text.substr(0, 6))),
        primeFormRow(CatalogueKind::Hexachords, PitchMask::fromText(text.substr(6, 6))),
    };
}
