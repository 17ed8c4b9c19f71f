// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// What an aggregate holds: the hexachords its trichords form (triangular relationship) and
// the reorderings of its equal segments (group permutations).

Outcome triangularRelationship(const CommandInfo& info, const std::string& entry,
                               const BusyStart& busy);
Outcome triangularRelationshipJson(const CommandInfo& info, const std::string& entry,
                                   const BusyStart& busy);
Outcome groupPermutations(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome groupPermutationsJson(const CommandInfo& info, const std::string& entry,
                              const BusyStart& busy);
