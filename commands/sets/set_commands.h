// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The commands on one set or two: the analysis of a set (its forms, vector and catalogue
// entries), every set-class fact of one set (profile), the relations of two sets, literal and
// abstract (compare), every set class of the entered number of pitch classes, and the
// complement of a set with its normal order and class.

Outcome enterSet(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome enterSetJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome setClassProfile(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome setClassProfileJson(const CommandInfo& info, const std::string& entry,
                            const BusyStart& busy);
Outcome compareSets(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome compareSetsJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome listOfSetClasses(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome listOfSetClassesJson(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy);
Outcome complementReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome complementJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
