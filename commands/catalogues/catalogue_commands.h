// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The listings of the three Forte catalogues and the Z-related searches in them; the row's
// set size names the catalogue. The listings take no entry and ignore `entry`.

Outcome catalogueListing(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome catalogueListingJson(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy);
Outcome zRelated(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome zRelatedJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
