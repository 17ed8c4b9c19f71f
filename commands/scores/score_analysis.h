// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"
#include "model/normal_order.h"
#include "model/set_class.h"
#include "score/rational.h"
#include "score/read_score.h"
#include "score/score.h"
#include "score/score_text.h"
#include "score/segments.h"

// How the score analysis reads its file: the text report and the JSON form go through the same
// road, so they refuse and fail alike and differ only in how they write what was found.

// How many sonorities belong to one set class.
struct SetClassTally {
    const SetClass* setClass;
    std::size_t count;
};

// How the score command `info` cuts a score, as the word of its row names it on the command
// line and in the JSON ("onsets" or "measures"). Throws std::invalid_argument for another
// command.
Segmentation segmentationOf(const CommandInfo& info);

// A segment's time as the JSON and the CSV write it: a whole number of quarters as one ("4"),
// any other time as the shortest decimal that reads back to its nearest double. Times that
// never end in decimals (a triplet's 1/3) are not cut to a few places, so the numbers written
// keep the segments' order: a triplet at 139 1/3 after another part's 139.3330078, say.
std::string offsetNumber(const Rational& offset);

// What the reports write of one set of pitch classes, worked out once per set for a score: a
// score sounds a few hundred different sets in thousands of segments.
struct SonorityText {
    SetClassIdentity identity;
    std::string pitchClasses;  // as the set prints
    std::string normalOrder;   // compact text
    std::string pcsJson;       // the pitch classes as a JSON array
    // What the report's marks record of the two texts above.
    PcSequence ascendingPcs;
    PcSequence normalOrderPcs;
};

class SonorityTexts {
public:
    SonorityTexts() : m_byMask(kSets) {}
    // `mask` must not be empty.
    const SonorityText& of(PitchMask mask);

private:
    static constexpr std::size_t kSets = 4096;
    std::vector<std::unique_ptr<SonorityText>> m_byMask;
};

// A score as its reports need it: the segments and their tallies, without the notes.
struct ScoreSegments {
    // The path as given, made UTF-8 text if it was not (a Latin-1 file name).
    std::string file;
    // Empty when the file names none.
    std::string title;
    std::string composer;
    std::vector<Segment> segments;
    // Most frequent first; classes found equally often in Forte's order.
    std::vector<SetClassTally> tallies;
    SonorityTexts texts;
};

// Cuts `score`, read from `path`, as `by` says. The segments keep nothing of the notes, so that
// the reports are written once the score is let go.
void cutScoreSegments(const Score& score, const std::string& path, Segmentation by,
                      ScoreSegments& out);

// The score analysis `info` on the file at `path` (as given: it names the file in the report and
// in errors). An empty path is refused; a file that cannot be read, or in which nothing
// sounds, gives the Messages line and no report. `body(segments)` writes the report.
template <typename Body>
Outcome scoreCommand(const CommandInfo& info, const std::string& path, const BusyStart& busy,
                     Body&& body) {
    return scoreCommandOn(
        info, path, busy, [&path] { return readScore(path); }, std::forward<Body>(body));
}

// The same, the score read by `read()` rather than from `path` (which still names it): for a
// caller that keeps the file's bytes, such as the annotation, which writes them back.
template <typename Read, typename Body>
Outcome scoreCommandOn(const CommandInfo& info, const std::string& path, const BusyStart& busy,
                       Read&& read, Body&& body) {
    if (path.empty())
        return refusalOf(info);
    Outcome outcome = withinErrorScope([&] {
        ScoreSegments found;
        cutScoreSegments(read(), path, segmentationOf(info), found);
        if (found.segments.empty())
            return Outcome::error(path + ": " + info.report.error);
        announceBusy(busy, info.prompt.busy);
        return body(found);
    });
    // The line names the file as given, and the Messages list shows UTF-8 text only.
    if (outcome.isError())
        outcome.text = asUtf8(outcome.text);
    return outcome;
}
