// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/report/outcome.h"
#include "model/pc_sequence.h"
#include "model/pitch_set.h"

// The JSON objects keep their keys in the order they are written, so that the output reads in
// the documented order (docs/json.md).
using JsonObject = nlohmann::ordered_json;

// The report of a JSON form: the object on one line, ending in a line feed, so that batch mode
// gives one object per line.
Outcome jsonReport(const JsonObject& object);

// The members of `object` as jsonReport writes them, without the braces around them: a piece
// worked out once that a writer joins to members of its own.
std::string jsonMembers(const JsonObject& object);
// A single value as jsonReport writes it.
std::string jsonText(const JsonObject& value);

// Appends `text` as a JSON string, as jsonReport writes it.
void appendJsonString(std::string& out, const std::string& text);

// Appends numbers as jsonReport writes an array of them: "[0,11,4]". For the batch commands,
// whose order-dependent arrays are too many to build as JSON values first.
template <typename Numbers>
void appendJsonNumbers(std::string& out, const Numbers& numbers) {
    out += '[';
    bool first = true;
    for (const auto n : numbers) {
        if (!first)
            out += ',';
        first = false;
        const unsigned long value = n;
        if (value < 10)
            out += static_cast<char>('0' + value);
        else
            out += std::to_string(value);
    }
    out += ']';
}

// A text a file may leave out (a score's title or composer): null when it is empty.
JsonObject textOrNull(const std::string& text);

// A measure rounded to the 4 decimals the text reports print.
double roundedToFourDecimals(double value);

// An array of integers, in the sequence's order.
void to_json(JsonObject& out, const PcSequence& pcs);

// The pitch classes of a set as the reports print them: in the set's own order.
PcSequence pitchClassesInOrder(const PitchSet& set);

// The start of the object of a command on a list of groups: the entry as typed and the groups
// its report's header names, each as its pitch classes in order.
JsonObject entryAndGroupsJson(const std::string& entry, const std::vector<PitchSet>& groups);

// A member of a search result: its label as the report writes it ("Set0"), its pitch classes
// and its comment.
JsonObject labelledSetJson(std::size_t position, const PitchSet& set);
