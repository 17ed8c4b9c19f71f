// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_commands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commands/scores/score_analysis.h"
#include "model/notation.h"

namespace {

constexpr std::size_t kColumns = 6;
using Row = std::array<const std::string*, kColumns>;

const std::string kHeadingTexts[kColumns] = {"measure",      "time",    "pitch classes",
                                             "normal order", "Tn-type", "common name"};
const std::string kNoName;

// The columns of a segment's pitch classes and of its normal order, which its line marks.
constexpr std::size_t kPitchClassColumn = 2;
constexpr std::size_t kNormalOrderColumn = 3;

// Calls row(columns, text) for the headings (text null) and then for each segment, one row at a
// time: a score may have a million segments, too many to hold as rows of texts.
template <typename EachRow>
void forEachRow(const ScoreSegments& found, SonorityTexts& texts, EachRow&& row) {
    row(Row{&kHeadingTexts[0], &kHeadingTexts[1], &kHeadingTexts[2], &kHeadingTexts[3],
            &kHeadingTexts[4], &kHeadingTexts[5]},
        nullptr);
    for (const Segment& s : found.segments) {
        const SonorityText& text = texts.of(s.pitchClasses);
        const std::string offset = s.offset.decimal();
        const std::optional<std::string>& name = text.identity.commonName;
        row(Row{&s.measure, &offset, &text.pitchClasses, &text.normalOrder,
                &text.identity.tnTypeName, name ? &*name : &kNoName},
            &text);
    }
}

// Columns as wide as their widest entry, two spaces apart; a line ends with its last entry. A
// segment's line marks its pitch classes and its normal order, at the segment's place.
void appendSonorities(MarkedText& out, ScoreSegments& found) {
    std::array<std::size_t, kColumns> widths{};
    forEachRow(found, found.texts, [&](const Row& row, const SonorityText*) {
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], row[i]->size());
    });
    ReportMarks& marks = out.marks();
    marks.file = found.file;
    marks.places.reserve(found.segments.size());
    marks.spans.reserve(2 * found.segments.size());
    forEachRow(found, found.texts, [&](const Row& row, const SonorityText* text) {
        for (std::size_t i = 0; i < kColumns; ++i) {
            const std::size_t start = out.size();
            out += *row[i];
            if (text && i == kPitchClassColumn)
                out.markSegment(start, text->ascendingPcs, marks.places.size());
            if (text && i == kNormalOrderColumn)
                out.markSegment(start, text->normalOrderPcs, marks.places.size());
            if (row[i]->size() < widths[i])
                out.text().append(widths[i] - row[i]->size(), ' ');
            out += "  ";
        }
        if (text)
            marks.places.push_back({*row[0], *row[1]});
        // The line has an entry in its first columns, so this stops within it.
        std::string& written = out.text();
        while (written.back() == ' ')
            written.pop_back();
        out += '\n';
    });
}

void appendTallies(MarkedText& marked, const std::vector<SetClassTally>& tallies) {
    std::string& out = marked.text();
    std::size_t nameWidth = 0;
    std::size_t countWidth = 0;
    for (const SetClassTally& t : tallies) {
        nameWidth = std::max(nameWidth, t.setClass->name.size());
        countWidth = std::max(countWidth, std::to_string(t.count).size());
    }
    out += "set classes, most frequent first:\n\n";
    for (const SetClassTally& t : tallies) {
        appendLeft(out, t.setClass->name, nameWidth);
        out += "  ";
        appendRight(out, std::to_string(t.count), countWidth);
        out += '\n';
    }
}

}  // namespace

Outcome analyseScore(const CommandInfo& info, const std::string& path, const BusyStart& busy) {
    return scoreCommand(info, path, busy,
                        [&info](ScoreSegments& found) { return scoreReport(info, found); });
}

Outcome scoreReport(const CommandInfo& info, ScoreSegments& found) {
    MarkedText out(info.report.header);
    out += found.file;
    out += " by ";
    out += info.cli.choice;
    out += "...\n\n";
    if (!found.title.empty())
        out += "title    : " + found.title + "\n";
    if (!found.composer.empty())
        out += "composer : " + found.composer + "\n";
    if (!found.title.empty() || !found.composer.empty())
        out += '\n';
    appendSonorities(out, found);
    out += '\n';
    appendTallies(out, found.tallies);
    out += kReportSeparator;
    return std::move(out).report();
}
