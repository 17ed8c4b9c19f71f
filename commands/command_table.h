#pragma once

#include <cstddef>

#include "commands/report/command_row.h"

// The score analysis asks how to cut the score in a dialog of its own after the file dialog: its
// title and message. The choices are the captions of the rows, onsets first.
extern const char kSegmentationCaption[];
extern const char kSegmentationMessage[];

const CommandInfo& commandInfo(CommandId id);
const CommandInfo* commandTableBegin();
const CommandInfo* commandTableEnd();

// Why an entry is no twelve-tone row: the row commands add one of these as a line of its own
// below their refusal message. "%1" and "%2" stand for what the reason names.
struct RowFaultTexts {
    const char* badCharacter;  // %1: its place, counting from 1; %2: the character
    const char* repeated;      // %1: the pitch class
    const char* tooFew;        // %1: how many were entered; %2: the missing pitch classes
    const char* empty;
    // Put before the reason, its first letter then in lower case, when an entry holds two rows.
    const char* firstRow;
    const char* secondRow;
};

const RowFaultTexts& rowFaultTexts();
