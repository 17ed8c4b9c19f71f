#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// Spells the groups file at `groupsFilePath`: on success the outcome is the report for the
// Workspace, and the text report file and the LilyPond score named in the groups file hold
// the results; on failure it is the one Messages line, and earlier output files are kept.
// `busy` hears, with the command's busy text, once the file is read and both outputs are open.
Outcome runSpelling(const std::string& groupsFilePath, const BusyStart& busy = {});
