// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/corpus/set_class_frequency.h"
#include "commands/report/progress_watch.h"
#include "model/pitch_mask.h"
#include "model/set_class_catalogue.h"
#include "score/rational.h"
#include "score/score.h"
#include "score/segments.h"

// One segment of a corpus file, for the form that lists every segment (CSV).
struct CorpusSegment {
    std::string measure;
    Rational offset;
    PitchMask pitchClasses;
    const SetClass* setClass;
};

// What a corpus run makes of one file: its facts when it was read, else why not.
struct CorpusFile {
    std::string file;
    // Empty when the file was read.
    std::string problem;
    std::string title;
    std::string composer;
    std::size_t segments = 0;
    // The classes found and their segments, in Forte's order.
    std::vector<std::pair<const SetClass*, std::size_t>> classes;
    // Every segment in time order, only when the run was asked to keep them.
    std::vector<CorpusSegment> segmentList;

    bool read() const { return problem.empty(); }
};

struct CorpusOptions {
    Segmentation by = Segmentation::Onsets;
    // Threads reading files at once; 0 for one per core.
    unsigned jobs = 0;
    bool keepSegments = false;
    // What of the notation counts: grace notes left out (the default) or included.
    ScoreReading reading;
    // The problem of a file in which nothing sounds.
    std::string silentScore;
};

// One file as a corpus run reads it. Never throws: whatever goes wrong becomes the problem.
CorpusFile analyseCorpusFile(const std::string& path, const CorpusOptions& options);

// Reads `files` on `options.jobs` threads and hands each result to `take` on the calling thread,
// in the order of `files` whatever the threads' order. Files are read at most a few ahead of the
// one `take` waits for, and a result is let go once taken, so the memory follows the largest
// files, not the corpus. `progress` hears the files taken of all (and now and then while none
// is); when it answers false no further file is started or taken. Returns how many files were
// taken.
std::size_t runCorpus(const std::vector<std::string>& files, const CorpusOptions& options,
                      const std::function<void(CorpusFile&&)>& take,
                      const ProgressWatch& progress = {});

// The set classes of every file added, across the corpus.
class CorpusTotals {
public:
    CorpusTotals();
    // Counts a file that was read.
    void add(const CorpusFile& file);
    std::size_t segments() const { return segments_; }
    // Every class found: most frequent first, classes found equally often in Forte's order.
    std::vector<SetClassFrequency> frequencies() const;

private:
    std::vector<std::size_t> counts_;  // by the class's place in Forte's order
    std::vector<std::size_t> files_;
    std::size_t segments_ = 0;
};
