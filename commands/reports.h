#pragma once

#include <string>

#include "commands/busy_start.h"
#include "commands/command_table.h"
#include "commands/outcome.h"

// One report builder per analysis command. Each takes the entry exactly as typed into the
// command's prompt (the listings take none) and returns the whole report, the refusal for the
// message box, or the Messages line. No builder writes anywhere or keeps state between runs.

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

// Runs the analysis command `id` on `entry` (ignored by the listings; for the score analysis,
// the path of the score file); `busy` hears when the search starts. The spelling command is
// not an analysis command: it lives with the spelling code (runSpelling), so CommandId::Spell
// throws std::invalid_argument here.
Outcome runCommand(CommandId id, const std::string& entry, const BusyStart& busy = {});
