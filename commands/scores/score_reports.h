#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The report builders of the score analysis, one per way of cutting the score. Each takes the
// score file's path as given and returns the whole report, the refusal or the Messages line.

// A segment wherever a note begins: what sounds at that moment.
Outcome analyseScoreByOnsets(const std::string& path, const BusyStart& busy = {});
// A segment for each measure: every pitch class sounding in it.
Outcome analyseScoreByMeasures(const std::string& path, const BusyStart& busy = {});
