#pragma once

#include <string>

#include "commands/command_table.h"
#include "commands/outcome.h"

// One report builder per analysis command. Each takes the entry exactly as typed into the
// command's prompt (the listings take none) and returns the whole report, the refusal for the
// message box, or the Messages line. No builder writes anywhere or keeps state between runs.

Outcome enterSet(const std::string& entry);
Outcome listOfTrichords();
Outcome listOfTetrachords();
Outcome listOfHexachords();
Outcome zRelatedTrichords(const std::string& entry);
Outcome zRelatedTetrachords(const std::string& entry);
Outcome zRelatedHexachords(const std::string& entry);
Outcome commonTones(const std::string& entry);
Outcome generatedHexachords(const std::string& entry);
Outcome trichordalGenerators(const std::string& entry);
Outcome trichordalMosaic(const std::string& entry);
Outcome tetrachordalMosaic(const std::string& entry);
Outcome hexachordalMosaic(const std::string& entry);
Outcome triangRelat(const std::string& entry);
Outcome groupPermutations(const std::string& entry);

// Runs the analysis command `id` on `entry` (ignored by the listings). The spelling command is
// not an analysis command: it lives with the spelling code (runSpelling), so CommandId::Spell
// throws std::invalid_argument here.
Outcome runCommand(CommandId id, const std::string& entry);
