// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_subject.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "commands/report/report_text.h"
#include "commands/report/trim.h"
#include "commands/sets/set_labels.h"

namespace {

// What std::isspace counts as white space in the "C" locale.
constexpr char kWhiteSpace[] = " \t\n\v\f\r";

// std::isspace is undefined for negative values other than EOF, so the char goes through unsigned
// char first; a byte above 127 then counts as non-space in the "C" locale.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// start is the word's offset in the whole line, and text is a view into that line, valid only
// while the line's storage lives.
struct Word {
    std::size_t start;
    std::string_view text;
};

// Skips each run of white space, then takes the run of other characters after it; the final check
// drops the empty run that trailing spaces leave, so a blank line gives no words. Offsets count
// from the line's start, not from `from`: wordsOf("a: 3-11", 2) gives one word at 3.
std::vector<Word> wordsOf(std::string_view line, std::size_t from = 0) {
    std::vector<Word> words;
    std::size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i]))
            ++i;
        if (i > start)
            words.push_back({start, line.substr(start, i - start)});
    }
    return words;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "Set12"
bool isSetNumber(std::string_view word) {
    // At least one digit must follow "Set": "Set" alone fails on size, "Set1a" on the digit test.
    return word.size() > 3 && word.substr(0, 3) == "Set" &&
           std::all_of(word.begin() + 3, word.end(), isDigit);
}

// A class name with its marks and a colon, as the mosaic and permutation columns write it:
// "6-1*:", "6-7*(6):", "6-Z4*..37:".
bool isClassColumnLabel(std::string_view word) {
    // Only the first dash counts, and every character before it must be a digit, so "6-Z4*..37:"
    // passes while "Z-1:" and "-1:" do not; the size test also rejects "6-:".
    const std::size_t dash = word.find('-');
    return word.size() > 3 && word.back() == ':' && dash != std::string_view::npos && dash > 0 &&
           std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(dash), isDigit);
}

struct LabelledSet {
    std::size_t labelStart;
    PitchMask set;
};

// Two forms are read. A line "Label: value" whose label is one of kSetLineLabels yields only its
// first value word, labelled at the line's first non-blank character, and nothing else on the line
// is looked at. Any other line is scanned for "SetN = value" and "class-label: value" pairs, left
// to right. Values that do not read as a set are dropped, so the result can be empty or shorter
// than the number of labels.
std::vector<LabelledSet> labelledSets(std::string_view line) {
    std::vector<LabelledSet> found;
    auto add = [&](std::size_t labelStart, std::string_view value) {
        if (std::optional<PitchMask> set = setOfCompactText(std::string(value)))
            found.push_back({labelStart, *set});
    };

    // Only the first colon on the line can mark a field label.
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        const std::string label = trim(std::string(line.substr(0, colon)), kWhiteSpace);
        const bool isSetField = std::find(std::begin(kSetLineLabels), std::end(kSetLineLabels),
                                          label) != std::end(kSetLineLabels);
        const std::vector<Word> value = wordsOf(line, colon + 1);
        if (isSetField && !value.empty()) {
            add(line.find_first_not_of(" \t"), value.front().text);
            return found;
        }
    }

    // Reached also for a set field with nothing after its colon, so such a line is still scanned
    // for column labels.
    const std::vector<Word> words = wordsOf(line);
    // i + 1 < size guarantees a following word for the class-label form; the "Set" form needs two,
    // hence its own i + 2 test.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (isSetNumber(words[i].text) && i + 2 < words.size() && words[i + 1].text == "=")
            add(words[i].start, words[i + 2].text);
        else if (isClassColumnLabel(words[i].text))
            add(words[i].start, words[i + 1].text);
    }
    return found;
}

// Later groups of the entry are ignored; an entry that splits into no groups shows no set.
std::optional<PitchMask> firstGroup(const std::string& entry) {
    const std::vector<std::string> groups = splitGroups(entry);
    if (groups.empty())
        return std::nullopt;
    return setOfCompactText(groups.front());
}

}  // namespace

std::optional<PitchMask> setOfCompactText(const std::string& text) {
    // An empty word shows no set, though it reads as the empty one.
    if (text.empty())
        return std::nullopt;
    return PitchMask::tryFromText(text);
}

// The command table decides which part of the entry names the set; a command marked None, or any
// value not listed, shows none.
std::optional<PitchMask> setOfCommandEntry(CommandId id, const std::string& entry) {
    switch (commandInfo(id).entrySet) {
        case EntrySet::WholeEntry:
            return setOfCompactText(trimEntry(entry));
        case EntrySet::FirstGroup:
            return firstGroup(entry);
        case EntrySet::None:
            break;
    }
    return std::nullopt;
}

// Picks the last set whose label begins at or before the caret's column, falling back to the first
// set when the caret is left of every label. With labels at 0 and 20, column 25 picks the second,
// columns 0 to 19 the first.
std::optional<PitchMask> setOnReportLine(const std::string& line, std::size_t column) {
    const std::vector<LabelledSet> sets = labelledSets(line);
    if (sets.empty())
        return std::nullopt;
    PitchMask picked = sets.front().set;
    for (const LabelledSet& labelled : sets) {
        if (labelled.labelStart <= column)
            picked = labelled.set;
    }
    return picked;
}

// An entry that shows no set changes nothing and returns false. Otherwise the command's set
// replaces the old one and the caret's set is dropped; the result says whether shown() differs
// from what it was before.
bool ClockSubject::commandRan(CommandId id, const std::string& entry) {
    const std::optional<PitchMask> set = setOfCommandEntry(id, entry);
    if (!set)
        return false;
    const std::optional<PitchMask> before = shown();
    m_commandSet = set;
    m_caretSet.reset();
    return shown() != before;
}

bool ClockSubject::caretAt(int line, std::size_t column, const std::string& text) {
    // A caret that has not moved on unchanged text is not parsed again.
    if (line == m_caretLine && column == m_caretColumn && text == m_caretText)
        return false;
    m_caretLine = line;
    m_caretColumn = column;
    m_caretText = text;
    const std::optional<PitchMask> before = shown();
    // May become empty when the line shows no set, which replaces any set the caret had found
    // before.
    m_caretSet = setOnReportLine(text, column);
    return shown() != before;
}
