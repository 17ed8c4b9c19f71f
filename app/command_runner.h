#pragma once

#include "commands/command_table.h"
#include "commands/outcome.h"

class AppFrame;

// The one path every library command takes in the main window: the GUI owns the dialogs and the
// panes, the library owns every text.

// Asks for the entry of command `id` (the listings ask nothing; a command that reads a file asks
// for it with a file dialog), runs the library on it under the busy indicator and shows the
// outcome. A prompt or dialog left with anything but OK does nothing.
void RunCommand(AppFrame& frame, CommandId id);

// A report is appended to the Workspace in one piece, an error becomes one new Messages entry,
// a refusal a message box; nothing else is written.
void ShowOutcome(AppFrame& frame, const Outcome& outcome);
