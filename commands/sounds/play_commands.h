// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "commands/report/command_row.h"
#include "commands/report/json_report.h"
#include "sound/performance.h"

// The play command: what sounds for an entry. Twelve distinct pitch classes are a row, played as
// a melody; anything else is a set, played as its chord and then its notes one by one
// (sound/performance.h). The reports say which notes sound; the programs that play make them
// sound (tonfeld-cli play --midi/--wav, Tools > Play).

// The notes of the entry's chord and melody.
Outcome playReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy);
// The same as one JSON object: {"entry", "form", "pcs", "chord", "melody"} (docs/json.md).
Outcome playJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy);

// The road every reader of a play entry takes: the entry trimmed, an empty one refused with the
// play command's refusal, a character outside the notation its error line; then the busy text,
// and `body(text, subject)` writes the outcome.
Outcome playEntry(const std::string& entry, const BusyStart& busy,
                  const std::function<Outcome(const std::string&, const PlaySubject&)>& body);

// The JSON members that describe what plays, as playJson writes them.
JsonObject playDescription(const std::string& text, const PlaySubject& subject);
