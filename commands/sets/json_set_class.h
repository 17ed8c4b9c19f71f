#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The JSON forms of the set-class commands: the same entries, refusals and errors as their
// text reports, the report as one JSON object (keys in docs/json.md).
Outcome setClassProfileJson(const std::string& entry, const BusyStart& busy = {});
Outcome compareSetsJson(const std::string& entry, const BusyStart& busy = {});
Outcome listOfSetClassesJson(const std::string& entry, const BusyStart& busy = {});
