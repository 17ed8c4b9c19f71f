// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/pc_sequence.h"

// What the set inspector knows of the set it shows, without a window: the entry read as the
// profile reads it, the facts of the profile, and the operations of its buttons. The order of
// the pitch classes is the order they were typed or clicked in.

// An entry of the inspector read: its pitch classes, or the message saying why they cannot be
// read (then `set` is empty). An empty entry is the empty set, without a message.
struct InspectedEntry {
    PcSequence set;
    std::string message;
};
InspectedEntry readInspectedEntry(const std::string& entry);

// The set a Workspace line names when the whole line, trimmed, reads as one entry of the
// inspector ("047", "740", "C E G"), in its order; nothing for any other line. This is all the
// window reads of text that no report marked (text typed or loaded from a file): a line is
// taken as a set only when it is nothing else.
std::optional<PcSequence> plainEntryOnLine(const std::string& line);

// The facts of the profile, one "label : value" line each; a line asking for a set when it is
// empty.
std::string inspectedFacts(const PcSequence& set);

// Tn (n from 0 to 11), T0I, M5 and the complement (ascending), each pitch class mapped in place.
PcSequence transposed(const PcSequence& set, unsigned int n);
PcSequence inverted(const PcSequence& set);
PcSequence multipliedBy5(const PcSequence& set);
PcSequence complementOf(const PcSequence& set);
