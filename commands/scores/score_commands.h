// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The score analysis: the set classes of a score's segments, cut as the row's choice says
// (onsets or measures). The entry is the score file's path as given.

Outcome analyseScore(const CommandInfo& info, const std::string& path, const BusyStart& busy);
Outcome analyseScoreJson(const CommandInfo& info, const std::string& path, const BusyStart& busy);

struct ScoreSegments;

// The reports of segments already cut, for a caller that does more with it (writes the
// annotated score or the chart): the text and JSON forms of the two builders above.
Outcome scoreReport(const CommandInfo& info, ScoreSegments& found);
Outcome scoreReportJson(const CommandInfo& info, const std::string& path, ScoreSegments& found);
