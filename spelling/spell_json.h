#pragma once

#include <string>

#include "commands/outcome.h"

// The JSON form of the spelling command: the same groups file, the same two output files and
// the same Messages lines as runSpelling, the report as one JSON object (keys in docs/json.md).
Outcome runSpellingJson(const std::string& groupsFilePath);
