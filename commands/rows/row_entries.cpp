// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/rows/row_entries.h"

#include <cctype>

#include "model/notation.h"
#include "model/pc_sequence.h"

namespace {

// clang-format off
const RowFaultTexts kRowFaults = {
    "Character %1, '%2', is not a pitch class",
    "Pitch class %1 is entered twice",
    "%1 of the 12 pitch classes entered, %2 missing",
    "No pitch class entered",
    "First row: ",
    "Second row: ",
};
// clang-format on

std::string filledIn(std::string text, const std::string& first, const std::string& second = "") {
    // Each mark is replaced only at its first occurrence, %1 before %2. A text without a mark
    // stays unchanged, and an unused second value defaults to empty.
    for (const auto& [mark, value] :
         {std::make_pair("%1", &first), std::make_pair("%2", &second)}) {
        const std::string::size_type at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, 2, *value);
    }
    return text;
}

// Picks the fault's text from the table and fills in its marks; the row name in front is added
// later by rowRefusal.
std::string reasonOf(const RowEntry& entry) {
    const RowFaultTexts& texts = rowFaultTexts();
    switch (entry.fault) {
        case RowFault::BadCharacter:
            // Every character before the bad one is a one-byte pitch class, so the byte offset
            // is also the place.
            return filledIn(texts.badCharacter, std::to_string(entry.position + 1),
                            entry.character);
        case RowFault::RepeatedPitchClass:
            return filledIn(texts.repeated, PcSequence{entry.pitchClass}.text());
        case RowFault::TooFewPitchClasses:
            // Nothing entered at all gets its own text instead of saying that zero pitch classes
            // were entered.
            if (entry.count == 0)
                return texts.empty;
            return filledIn(texts.tooFew, std::to_string(entry.count), entry.missing.print());
        // No fault falls through to an empty reason.
        case RowFault::None:
            break;
    }
    return "";
}

}  // namespace

// The reason goes on its own line below the command's message. For a two-row entry its first
// letter is lowered and the row name put in front, so "Pitch class ..." becomes "Second row: pitch
// class ...". An empty reason gets no prefix.
Outcome rowRefusal(const CommandInfo& info, const RowEntry& entry, const char* which) {
    std::string reason = reasonOf(entry);
    if (which && !reason.empty()) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        reason.insert(0, which);
    }
    return Outcome::refusal(info.refusal.caption,
                            std::string(info.refusal.message) + "\n" + reason);
}

const RowFaultTexts& rowFaultTexts() {
    return kRowFaults;
}
