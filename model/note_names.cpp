// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/note_names.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "model/notation.h"

namespace {

// The Unicode sharp and flat signs as UTF-8 bytes, matched as multi-byte prefixes of the remaining
// text.
constexpr std::string_view kSharpSign = "\u266F";
constexpr std::string_view kFlatSign = "\u266D";

// The natural pitch class of a note letter in either case, with H as B; any other character makes
// namesOfWord reject the whole word.
std::optional<int> letterPitchClass(char c) {
    switch (c) {
        case 'C':
        case 'c':
            return 0;
        case 'D':
        case 'd':
            return 2;
        case 'E':
        case 'e':
            return 4;
        case 'F':
        case 'f':
            return 5;
        case 'G':
        case 'g':
            return 7;
        case 'A':
        case 'a':
            return 9;
        case 'B':
        case 'b':
        case 'H':
        case 'h':
            return 11;
        default:
            return std::nullopt;
    }
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// How far the accidentals at the start of `text` move the note that `letter` names; `text` is
// left after them.
int readAccidentals(char letter, std::string_view& text) {
    int alter = 0;
    // A lone s lowers the note only after A or E, and only as the first accidental. So "as" is 8
    // and "es" is 3, while "ases" reads s and then es, for 9 - 2 = 7.
    const bool takesBareS = letter == 'a' || letter == 'A' || letter == 'e' || letter == 'E';
    bool first = true;
    while (!text.empty()) {
        std::size_t length = 0;
        int step = 0;
        if (text.front() == '#') {
            length = 1, step = 1;
        } else if (text.front() == 'x') {
            length = 1, step = 2;
        } else if (text.front() == 'b') {
            // A lower-case b after a letter is always a flat, never the next note, so a following
            // B must be a capital: "DbB" reads 1 and then 11.
            length = 1, step = -1;
        } else if (startsWith(text, kSharpSign)) {
            length = kSharpSign.size(), step = 1;
        } else if (startsWith(text, kFlatSign)) {
            length = kFlatSign.size(), step = -1;
        } else if (startsWith(text, "is")) {
            length = 2, step = 1;
        } else if (startsWith(text, "es")) {
            length = 2, step = -1;
        } else if (first && takesBareS && text.front() == 's') {
            // "as", "es", "ases": German leaves out the e after a vowel.
            length = 1, step = -1;
        } else {
            // Anything else, the next letter included, ends the accidentals and is left at the
            // front of text.
            break;
        }
        alter += step;
        text.remove_prefix(length);
        first = false;
    }
    return alter;
}

// The names run together in one word, or nothing when the word holds anything else.
std::optional<std::vector<int>> namesOfWord(std::string_view word) {
    std::vector<int> names;
    while (!word.empty()) {
        const char letter = word.front();
        const std::optional<int> natural = letterPitchClass(letter);
        if (!natural)
            return std::nullopt;
        word.remove_prefix(1);
        // The sum may fall outside 0 to 11: "Cb" gives -1 and "B#" gives 12. readNoteNames wraps
        // it.
        names.push_back(*natural + readAccidentals(letter, word));
    }
    return names;
}

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

// An empty group is not compact, so groupInCompactNotation hands it to readNoteNames, which
// throws.
bool isCompactWord(const std::string& group) {
    return !group.empty() && std::all_of(group.begin(), group.end(), [](char c) {
        return pitchClassOfCharacter(c).has_value();
    });
}

// "Bb", "Ab", "Abb": a capital A or B with flats, which no one means as pitch classes 11, 11.
bool isCapitalWithFlats(const std::string& group) {
    // size > 1 leaves a lone "A" or "B" to the notation.
    return group.size() > 1 && (group.front() == 'A' || group.front() == 'B') &&
           std::all_of(group.begin() + 1, group.end(), [](char c) { return c == 'b'; });
}

}  // namespace

PcSequence readNoteNames(const std::string& text) {
    PcSequence pitchClasses;
    bool any = false;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        // Only trailing separators leave an empty word here, and that ends the reading.
        if (i == start)
            break;
        const std::string_view word = std::string_view(text).substr(start, i - start);
        const std::optional<std::vector<int>> names = namesOfWord(word);
        if (!names) {
            throw std::runtime_error("\"" + std::string(word) +
                                     "\" is not a note name: write a letter A to G with any "
                                     "sharps or flats, as in C# or Db");
        }
        for (int name : *names)
            pitchClasses.push(static_cast<unsigned int>(((name % 12) + 12) % 12));
        any = true;
    }
    // Empty text, or text of separators alone, arrives here with any still false.
    if (!any)
        throw std::runtime_error("no note names to read");
    return pitchClasses;
}

std::string groupInCompactNotation(const std::string& group) {
    const bool hasDigit =
        std::any_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A digit anywhere keeps the group as it stands, without a look at the rest. So "ab" stays,
    // "Bb" is read as B flat and returned as "a", and "cis" becomes "1".
    if (hasDigit || (isCompactWord(group) && !isCapitalWithFlats(group)))
        return group;
    return readNoteNames(group).text();
}
