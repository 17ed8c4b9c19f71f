// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The hexachordal, tetrachordal and trichordal mosaics: the row's group count says which.

Outcome mosaic(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
Outcome mosaicJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
