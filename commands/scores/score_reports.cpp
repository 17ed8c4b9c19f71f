// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_commands.h"

#include <algorithm>
#include <array>

#include "commands/scores/score_analysis.h"
#include "model/notation.h"

namespace {

constexpr std::size_t kColumns = 6;
using Row = std::array<std::string, kColumns>;

const Row kHeadings = {"measure",      "time",    "pitch classes",
                       "normal order", "Tn-type", "common name"};

// Columns as wide as their widest entry, two spaces apart; a line ends with its last entry.
void appendRows(std::string& out, const std::vector<Row>& rows) {
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < kColumns; ++i) {
            appendLeft(line, row[i], widths[i]);
            line += "  ";
        }
        out += line.substr(0, line.find_last_not_of(' ') + 1);
        out += '\n';
    }
}

void appendSonorities(std::string& out, const std::vector<Sonority>& sonorities) {
    std::vector<Row> rows{kHeadings};
    rows.reserve(sonorities.size() + 1);
    for (const Sonority& s : sonorities) {
        rows.push_back({s.measure, s.offset.decimal(), s.pitchClasses.print(),
                        compactText(s.normalOrder), s.identity.tnTypeName,
                        s.identity.commonName.value_or("")});
    }
    appendRows(out, rows);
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
    return scoreCommand(info, path, busy, [&info](const ScoreAnalysis& analysis) {
        return scoreReport(info, analysis);
    });
}

Outcome scoreReport(const CommandInfo& info, const ScoreAnalysis& analysis) {
    std::string out = info.header;
    out += analysis.file;
    out += " by ";
    out += info.cli.choice;
    out += "...\n\n";
    if (!analysis.title.empty())
        out += "title    : " + analysis.title + "\n";
    if (!analysis.composer.empty())
        out += "composer : " + analysis.composer + "\n";
    if (!analysis.title.empty() || !analysis.composer.empty())
        out += '\n';
    appendSonorities(out, analysis.sonorities);
    out += '\n';
    appendTallies(out, analysis.tallies);
    out += kReportSeparator;
    return Outcome::report(std::move(out));
}
