#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The JSON forms of the row commands: the same entries and refusals as their text reports, the
// report as one JSON object (keys in docs/json.md).
Outcome twelveToneMatrixJson(const std::string& entry, const BusyStart& busy = {});
Outcome rowFormsJson(const std::string& entry, const BusyStart& busy = {});
Outcome rowCombinatorialityJson(const std::string& entry, const BusyStart& busy = {});
Outcome rowSegmentsJson(const std::string& entry, const BusyStart& busy = {});
