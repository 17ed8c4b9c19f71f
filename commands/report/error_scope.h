// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include "commands/report/outcome.h"

// Runs `build` the way a command runs from building its sets to the append: an error of the
// model, or one of the command's own, drops the partial report and becomes the Messages line.
template <typename Build>
Outcome withinErrorScope(Build&& build) {
    try {
        return build();
    } catch (const std::runtime_error& error) {
        return Outcome::error(error.what());
    }
}
