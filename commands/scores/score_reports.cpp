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

// Calls row(columns) for the headings and then for each segment, one row at a time: a score
// may have a million segments, too many to hold as rows of texts.
template <typename EachRow>
void forEachRow(const ScoreSegments& found, SonorityTexts& texts, EachRow&& row) {
    row(Row{&kHeadingTexts[0], &kHeadingTexts[1], &kHeadingTexts[2], &kHeadingTexts[3],
            &kHeadingTexts[4], &kHeadingTexts[5]});
    for (const Segment& s : found.segments) {
        const SonorityText& text = texts.of(s.pitchClasses);
        const std::string offset = s.offset.decimal();
        const std::optional<std::string>& name = text.identity.commonName;
        row(Row{&s.measure, &offset, &text.pitchClasses, &text.normalOrder,
                &text.identity.tnTypeName, name ? &*name : &kNoName});
    }
}

// Columns as wide as their widest entry, two spaces apart; a line ends with its last entry.
void appendSonorities(std::string& out, ScoreSegments& found) {
    std::array<std::size_t, kColumns> widths{};
    forEachRow(found, found.texts, [&](const Row& row) {
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], row[i]->size());
    });
    forEachRow(found, found.texts, [&](const Row& row) {
        for (std::size_t i = 0; i < kColumns; ++i) {
            appendLeft(out, *row[i], widths[i]);
            out += "  ";
        }
        // The line has an entry in its first columns, so this stops within it.
        while (out.back() == ' ')
            out.pop_back();
        out += '\n';
    });
}

void appendTallies(std::string& out, const std::vector<SetClassTally>& tallies) {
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
    std::string out = info.report.header;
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
    return Outcome::report(std::move(out));
}
