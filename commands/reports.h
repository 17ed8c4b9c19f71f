#pragma once

#include <string>

#include "commands/command_table.h"
#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// One report builder per analysis command. Each takes the entry exactly as typed into the
// command's prompt (the listings take none) and returns the whole report, the refusal for the
// message box, or the Messages line. No builder writes anywhere or keeps state between runs.
// Front ends run them through runCommand (dispatch/run_command.h).

Outcome enterSet(const std::string& entry, const BusyStart& busy = {});
Outcome listOfTrichords(const BusyStart& busy = {});
Outcome listOfTetrachords(const BusyStart& busy = {});
Outcome listOfHexachords(const BusyStart& busy = {});
Outcome zRelatedTrichords(const std::string& entry, const BusyStart& busy = {});
Outcome zRelatedTetrachords(const std::string& entry, const BusyStart& busy = {});
Outcome zRelatedHexachords(const std::string& entry, const BusyStart& busy = {});
Outcome commonTones(const std::string& entry, const BusyStart& busy = {});
Outcome generatedHexachords(const std::string& entry, const BusyStart& busy = {});
Outcome trichordalGenerators(const std::string& entry, const BusyStart& busy = {});
Outcome trichordalMosaic(const std::string& entry, const BusyStart& busy = {});
Outcome tetrachordalMosaic(const std::string& entry, const BusyStart& busy = {});
Outcome hexachordalMosaic(const std::string& entry, const BusyStart& busy = {});
Outcome triangRelat(const std::string& entry, const BusyStart& busy = {});
Outcome groupPermutations(const std::string& entry, const BusyStart& busy = {});
