// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/report/command_row.h"

// The score analysis asks how to cut the score in a dialog of its own after the file dialog: its
// title and message. The choices are the captions of the rows, onsets first.
extern const char kSegmentationCaption[];
extern const char kSegmentationMessage[];

const CommandInfo& commandInfo(CommandId id);
const CommandInfo* commandTableBegin();
const CommandInfo* commandTableEnd();
