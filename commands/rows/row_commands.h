// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The row commands. Each text report states the conventions it is written in right below its
// header.

// The twelve-tone matrix with its labels, then the 48 forms.
Outcome twelveToneMatrixReport(const CommandInfo& info, const std::string& entry,
                               const BusyStart& busy);
Outcome twelveToneMatrixJson(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy);
// Every label of the row, and of its M5 and M7 multiples, under which the second row is a form
// of the first.
Outcome rowFormsReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome rowFormsJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
// Hexachordal, tetrachordal and trichordal combinatoriality of the row.
Outcome rowCombinatorialityReport(const CommandInfo& info, const std::string& entry,
                                  const BusyStart& busy);
Outcome rowCombinatorialityJson(const CommandInfo& info, const std::string& entry,
                                const BusyStart& busy);
// The set classes of the row's discrete and imbricated segments, and its intervals.
Outcome rowSegmentsReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome rowSegmentsJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
