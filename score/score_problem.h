// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "score/score_error.h"

// What the readers throw while they work; the public entry points add the file name and turn
// it into a ScoreError. Arithmetic that outgrows exact times ends the same way, so a caller
// only ever sees ScoreError.
class ScoreProblem : public std::runtime_error {
public:
    explicit ScoreProblem(const std::string& problem) : std::runtime_error(problem) {}
};

// Sizes past these are refused rather than read: a score file is far below them, and a damaged
// or hostile file must not take the memory or the time of the whole program.
constexpr std::size_t kMaxScoreBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxScoreNotes = 1000000;
constexpr std::size_t kMaxScoreMeasures = 100000;

[[noreturn]] inline void tooManyMeasures() {
    throw ScoreProblem("the score has more than " + std::to_string(kMaxScoreMeasures) +
                       " measures");
}

template <typename Read>
auto readNamed(const std::string& name, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const ScoreProblem& problem) {
        throw ScoreError(name, problem.what());
    } catch (const std::overflow_error&) {
        throw ScoreError(name, "its times are too long or too finely divided to add up exactly");
    } catch (const std::domain_error&) {
        throw ScoreError(name, "a duration or time divides by zero");
    }
}
