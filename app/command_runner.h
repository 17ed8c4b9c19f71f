// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "commands/command_table.h"
#include "commands/report/outcome.h"

class AppFrame;

// The one path every library command takes in the main window: the GUI owns the dialogs and the
// panes, the library owns every text.

// Asks for the entry of command `id` (the listings ask nothing; a command that reads a file asks
// for it with a file dialog, and a command with a choice then asks which), runs the library on it
// under the busy indicator and shows the outcome. A prompt or dialog left with anything but OK
// does nothing.
void AskAndRunCommand(AppFrame& frame, CommandId id);

// Runs the library's command `id` on an entry the handler already has (a file chosen in a
// dialog) under the busy indicator, or under a progress dialog with a Cancel button for a
// command that may run long (a folder of scores), and shows the outcome.
void RunCommandOnEntry(AppFrame& frame, CommandId id, const std::string& entry);

// A report is appended to the Workspace in one piece, an error becomes one new Messages entry,
// a refusal a message box; nothing else is written.
void ShowOutcome(AppFrame& frame, const Outcome& outcome);
