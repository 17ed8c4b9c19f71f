#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The JSON forms of the analysis commands: each reads its entry through the road of its text
// report (so both refuse and fail alike) and writes the same facts as one JSON object (keys in
// docs/json.md). The listings take no entry and ignore `entry`.

Outcome enterSetJson(const std::string& entry, const BusyStart& busy = {});
Outcome listOfTrichordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome listOfTetrachordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome listOfHexachordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome zRelatedTrichordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome zRelatedTetrachordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome zRelatedHexachordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome commonTonesJson(const std::string& entry, const BusyStart& busy = {});
Outcome generatedHexachordsJson(const std::string& entry, const BusyStart& busy = {});
Outcome trichordalGeneratorsJson(const std::string& entry, const BusyStart& busy = {});
Outcome trichordalMosaicJson(const std::string& entry, const BusyStart& busy = {});
Outcome tetrachordalMosaicJson(const std::string& entry, const BusyStart& busy = {});
Outcome hexachordalMosaicJson(const std::string& entry, const BusyStart& busy = {});
Outcome triangRelatJson(const std::string& entry, const BusyStart& busy = {});
Outcome groupPermutationsJson(const std::string& entry, const BusyStart& busy = {});
