// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/json_report.h"
#include "commands/report/outcome.h"
#include "model/pitch_set.h"

// Gathers the groups and sets of a spelling run as they are spelled.
class SpellingJson {
public:
    void addGroup(int number, int t0, const std::string& comment);
    // `set` as the report shows it (transposed by its group's T0), `spelling` its report text.
    void addSet(const PitchSet& set, const std::string& spelling);
    JsonObject finish(const std::string& title, const std::string& outputFile,
                      const std::string& lilyPondFile);

private:
    JsonObject m_groups = JsonObject::array();
};
