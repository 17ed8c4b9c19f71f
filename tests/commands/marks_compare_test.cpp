// SPDX-License-Identifier: GPL-3.0-or-later
// One-off: the marks against the line reader they replace.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "commands/set_on_line.h"
#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "score_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// "none" makes "no set" and any set compare as different text.
std::string textOf(const std::optional<PcSequence>& s) {
    if (!s)
        return "none";
    std::string t;
    s->appendTo(t);
    return t;
}

// For every line and every column, this compares the set the old line reader finds with the mark
// recorded there. Positions only the marks cover count as extra, those only the reader covers
// count as lost, and both with different sets count as differ. Only lost and differ fail the test.
void compare(CommandId id, const std::string& entry) {
    const Outcome outcome = runCommand(id, entry);
    // An outcome that is not a report has no lines to compare; it is printed and skipped.
    if (!outcome.isReport()) {
        std::cout << "row " << static_cast<int>(id) << " no report: " << outcome.text << "\n";
        return;
    }
    const std::vector<std::string> lines = reportLines(outcome.text);
    std::size_t oldLines = 0, newLines = 0, extra = 0, lost = 0, differ = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        bool o = false, n = false;
        // The bound `<= line.size()` also probes the position just past the last character.
        for (std::size_t c = 0; c <= line.size(); ++c) {
            const std::optional<PcSequence> was = setNamedOnLine(line, c);
            const ReportMark* m = outcome.marks.at(l, c);
            const std::optional<PcSequence> now =
                m ? std::optional<PcSequence>(m->pcs) : std::nullopt;
            o = o || was;
            n = n || now;
            if (textOf(was) != textOf(now)) {
                if (!was)
                    ++extra;
                else if (!now)
                    ++lost;
                else
                    ++differ;
                // A failure is added only when the reader found a set, and only while fewer than
                // six lost or differing columns have been seen, which keeps the output short.
                if (was && (differ + lost) < 6)
                    ADD_FAILURE() << static_cast<int>(id) << " line " << l << " col " << c << " ["
                                  << line << "] old " << textOf(was) << " new " << textOf(now);
            }
        }
        oldLines += o;
        newLines += n;
        // Lines where only the marks found a set are printed, not failed.
        if (n && !o && extra < 1000)
            std::cout << "  extra line " << static_cast<int>(id) << ": [" << line << "]\n";
    }
    std::cout << "row " << static_cast<int>(id) << " " << commandInfo(id).cli.name << " old lines "
              << oldLines << " new lines " << newLines << " extra cols " << extra << " lost "
              << lost << " differ " << differ << "\n";
}

// Writes a one-part score to a temporary file so the score commands have a path to read.
TEST(MarksCompare, EveryDefaultReport) {
    TempFolder folder;
    const std::string path = folder.file("cadence.musicxml");
    std::ofstream(path) << onePartScore("", cadenceMeasures());
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // Commands taking no entry, one group or a group list run on their default. Among the
        // rest, only the score and corpus commands named here are run.
        switch (row->input) {
            case InputForm::None:
            case InputForm::OneGroup:
            case InputForm::GroupList:
                compare(row->id, row->defaultValue);
                break;
            default:
                if (row->id == CommandId::ScoreByOnsets || row->id == CommandId::ScoreByMeasures) {
                    compare(row->id, path);
                    compare(row->id, scoreDataFile("bwv66.6.mxl"));
                }
                if (row->id == CommandId::CorpusByOnsets)
                    compare(row->id, scoreDataFile(""));
                break;
        }
    }
    compare(CommandId::EnterSet, "740");
    compare(CommandId::SetClassProfile, "740");
    compare(CommandId::CompareSets, "C E G / Db F Ab");
    compare(CommandId::TrichordalGenerators, "013457");
    compare(CommandId::TrichordalMosaic, "012 012 012 012");
    compare(CommandId::Play, "5409728136ab");
    compare(CommandId::CommonTones, "0012 0245");
}

}  // namespace
