#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The JSON forms of the score analysis: the same file, refusal and errors as its text report,
// the report as one JSON object (keys in docs/json.md).
Outcome analyseScoreByOnsetsJson(const std::string& path, const BusyStart& busy = {});
Outcome analyseScoreByMeasuresJson(const std::string& path, const BusyStart& busy = {});
