// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/scores/score_analysis.h"
#include "score/annotated_score.h"

// What the annotated score writes under each segment: the columns of the report that name its
// set.
enum class SonorityLabel {
    ForteName,     // "3-11"
    TnType,        // "3-11B"
    PitchClasses,  // "047", as the report's "pitch classes" column
    CommonName,    // "major triad"; nothing for a set without one
};

struct SonorityLabelWord {
    SonorityLabel label;
    const char* word;  // on the command line: --label WORD
    std::string (*text)(const Sonority& sonority);
};

// Every label with its word, the default (the Tn-type) first.
const std::vector<SonorityLabelWord>& sonorityLabelWords();

std::string sonorityLabel(const Sonority& sonority, SonorityLabel label);

// The score file at `path` written back with each sonority's label under the music
// (annotateScore). Throws ScoreError naming `path` for a file that cannot be annotated.
std::string annotatedScore(const std::string& path, const ScoreAnalysis& analysis,
                           SonorityLabel label, AnnotatedForm form);
