#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commands/outcome.h"
#include "model/pitch_set.h"

// What the spelling command reads from a groups file and spells, worked out once for the text
// report and the JSON form.

struct SpelledSet {
    // The set as the file gives it, transposed by its group's T0.
    PitchSet set;
    // Its note names as the report shows them, divided by the file's Separator.
    std::string spelling;
};

struct SpelledGroup {
    int number;           // 1 for "Group1"
    int t0;               // the transposition level as a pitch class
    std::string comment;  // empty when the file gives none
    std::vector<SpelledSet> sets;
};

struct SpelledGroups {
    // The groups file's name without its folder: the report's and the score's title.
    std::string title;
    std::string outputFile;
    std::string lilyPondFile;
    std::vector<SpelledGroup> groups;
};

// Reads and spells the groups file at `groupsFilePath`, writes the text report file and the
// LilyPond score it names, and hands what was spelled and the text report to `write`, whose
// outcome it returns. Any failure is the one Messages line; the output files then keep what
// they held before.
using SpellingWriter = std::function<Outcome(const SpelledGroups& spelled, std::string report)>;
Outcome spellGroupsFile(const std::string& groupsFilePath, const SpellingWriter& write);
