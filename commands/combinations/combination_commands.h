// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// What two groups make together: the common tones under transposition, the hexachords two
// trichords generate, and the trichord pairs that generate a hexachord.

Outcome commonTones(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome commonTonesJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome generatedHexachords(const CommandInfo& info, const std::string& entry,
                            const BusyStart& busy);
Outcome generatedHexachordsJson(const CommandInfo& info, const std::string& entry,
                                const BusyStart& busy);
Outcome trichordalGenerators(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy);
Outcome trichordalGeneratorsJson(const CommandInfo& info, const std::string& entry,
                                 const BusyStart& busy);
