// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/scores/score_analysis.h"
#include "score/annotated_score.h"
#include "score/read_score.h"

// What the annotated score writes under each segment: the columns of the report that name its
// set.
enum class SonorityLabel {
    ForteName,     // "3-11"
    TnType,        // "3-11B"
    PitchClasses,  // "047", as the report's "pitch classes" column
    CommonName,    // "major triad", without the catalogue's ".1"; the Tn-type for a set without one
};

struct SonorityLabelWord {
    SonorityLabel label;
    const char* word;  // on the command line: --label WORD
    std::string (*text)(const SonorityText& sonority);
};

// Every label with its word, the default (the Tn-type) first.
const std::vector<SonorityLabelWord>& sonorityLabelWords();

std::string sonorityLabel(const SonorityText& sonority, SonorityLabel label);

// The score file `bytes`, which `found` was cut from, written back with each segment's label
// under the music (annotateScore). Throws ScoreError naming `path` for a file that cannot be
// annotated.
std::string annotatedScore(const std::string& bytes, const std::string& path, ScoreSegments& found,
                           SonorityLabel label, AnnotatedForm form);

// The score command `info` on the file at `path` as scoreCommand runs it, the score read as
// `reading` says, the file read once and its bytes handed to `body(segments, bytes)` with the
// segments: standard input ("-") cannot be read a second time for the annotation.
template <typename Body>
Outcome scoreCommandKeepingBytes(const CommandInfo& info, const std::string& path,
                                 const ScoreReading& reading, Body&& body) {
    std::string bytes;
    const auto read = [&] {
        bytes = readScoreFile(path);
        return readScoreBytes(bytes, path, reading);
    };
    return scoreCommandOn(info, path, BusyStart(), read,
                          [&](ScoreSegments& found) { return body(found, bytes); });
}
