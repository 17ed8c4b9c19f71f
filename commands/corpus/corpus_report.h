// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "commands/corpus/corpus_files.h"
#include "commands/corpus/corpus_run.h"
#include "commands/report/command_row.h"

// One line of the corpus report's table of files.
struct CorpusFileLine {
    std::string file;
    std::string title;
    std::string composer;
    std::size_t segments;
    std::size_t setClasses;  // distinct
};

// What a corpus run found, without the segments: what its reports are made of.
struct CorpusSummary {
    std::vector<std::string> paths;  // as given
    const char* by = "";             // "onsets" or "measures"
    std::size_t found = 0;           // score files found
    std::vector<CorpusFileLine> files;
    std::vector<CorpusFailure> failures;
    CorpusTotals totals;
    // The run was stopped before every file found was read.
    bool stopped = false;
};

// Finds the score files of `paths` and reads them as `info` (a corpus row) cuts them, on
// `jobs` threads; `each` sees every folder that could not be listed, then every file as it is
// taken, in the order of the files, segments included when `keepSegments`. `busy` hears when the
// reading starts, `progress` how far it got. `reading` says what of each score's notation counts.
CorpusSummary analyseCorpusPaths(const CommandInfo& info, const std::vector<std::string>& paths,
                                 unsigned jobs, bool keepSegments, const BusyStart& busy,
                                 const ProgressWatch& progress,
                                 const std::function<void(const CorpusFile&)>& each = {},
                                 const ScoreReading& reading = {});

// The Messages line when `paths` hold no score file at all.
std::string noScoreFilesLine(const CommandInfo& info, const std::vector<std::string>& paths);

// The Workspace report: the files read, the totals, the set classes across the corpus and the
// files that could not be read.
std::string corpusReportText(const CommandInfo& info, const CorpusSummary& summary);
// The same as one JSON object on one line (docs/json.md).
std::string corpusReportJson(const CorpusSummary& summary);

// The set classes across the files read, most frequent first, as a chart draws them.
SetClassCounts corpusCounts(const CorpusSummary& summary);
// What a chart of them shows: "7 scores, by onsets".
std::string corpusChartTitle(const CorpusSummary& summary);

// The CSV form: this header, then one row per segment of each file read.
extern const char kCorpusCsvHeader[];
std::string corpusCsvRows(const CorpusFile& file);
