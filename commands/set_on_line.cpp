// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/set_on_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <vector>

#include "commands/sets/set_labels.h"
#include "model/notation.h"
#include "model/set_class.h"

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Word {
    std::size_t start;
    std::string_view text;
};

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

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The pitch classes of a word of the compact notation in its order, a repeated one kept where
// it first stands; nothing for an empty word or one with any other character.
std::optional<PcSequence> sequenceOf(std::string_view word) {
    if (word.empty())
        return std::nullopt;
    PcSequence sequence;
    PitchMask seen;
    for (char c : word) {
        const std::optional<unsigned int> pc = pitchClassOfCharacter(c);
        if (!pc)
            return std::nullopt;
        if (!seen.has(*pc)) {
            seen = seen.with(*pc);
            sequence.pcs[sequence.size++] = static_cast<unsigned char>(*pc);
        }
    }
    return sequence;
}

// A word of distinct pitch classes: what the reports write for a set they name. Counts and
// interval vectors repeat digits more often than not.
std::optional<PcSequence> distinctSequenceOf(std::string_view word) {
    std::optional<PcSequence> sequence = sequenceOf(word);
    if (sequence && sequence->size != word.size())
        return std::nullopt;
    return sequence;
}

const SetClass& classOf(const PcSequence& sequence) {
    return *identifySetClass(sequence.mask()).setClass;
}

// Whether `word` names the class of `sequence` as the reports follow a set with it: "6-1*",
// "6-Z39..10", "(3-4B)", "(6-32)", "6-7*(6)".
bool namesClassOf(std::string_view word, const PcSequence& sequence) {
    if (!word.empty() && word.front() == '(')
        word.remove_prefix(1);
    const std::string& name = classOf(sequence).name;
    return word.size() >= name.size() && word.substr(0, name.size()) == name &&
           (word.size() == name.size() || !isDigit(word[name.size()]));
}

bool isIntervalVectorOf(std::string_view word, const PcSequence& sequence) {
    return word == intervalVectorText(sequence.mask().intervalVector());
}

// "Set12"
bool isSetNumber(std::string_view word) {
    return word.size() > 3 && word.substr(0, 3) == "Set" &&
           std::all_of(word.begin() + 3, word.end(), isDigit);
}

// A class name with its marks and a colon, as the mosaic and permutation columns write it:
// "6-1*:", "6-7*(6):", "6-Z4*..37:".
bool isClassColumnLabel(std::string_view word) {
    const std::size_t dash = word.find('-');
    return word.size() > 3 && word.back() == ':' && dash != std::string_view::npos && dash > 0 &&
           std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(dash), isDigit);
}

// A label of a row form: P5, I10, R0, RI11, M5P3, M7RI2.
bool isRowFormLabel(std::string_view word) {
    if (word.substr(0, 2) == "M5" || word.substr(0, 2) == "M7")
        word.remove_prefix(2);
    if (word.substr(0, 2) == "RI")
        word.remove_prefix(2);
    else if (!word.empty() && (word.front() == 'P' || word.front() == 'I' || word.front() == 'R'))
        word.remove_prefix(1);
    else
        return false;
    return !word.empty() && word.size() <= 2 && std::all_of(word.begin(), word.end(), isDigit);
}

// A group as the group-list reports write it moved by an operation: "t3(037)", "t10(0245)",
// "it6(037)", "ita(037)". The operation's number is decimal or a pitch class of the notation.
std::optional<PcSequence> transformedGroup(std::string_view word) {
    bool inverted = false;
    if (!word.empty() && word.front() == 'i') {
        inverted = true;
        word.remove_prefix(1);
    }
    const std::size_t open = word.find('(');
    if (word.size() < 5 || word.front() != 't' || open == std::string_view::npos ||
        word.back() != ')')
        return std::nullopt;
    const std::string_view number = word.substr(1, open - 1);
    unsigned int n = 0;
    if (number.size() == 1 && pitchClassOfCharacter(number.front())) {
        n = *pitchClassOfCharacter(number.front());
    } else if (number == "10" || number == "11") {
        n = number == "10" ? 10 : 11;
    } else {
        return std::nullopt;
    }
    std::optional<PcSequence> group =
        distinctSequenceOf(word.substr(open + 1, word.size() - open - 2));
    if (!group)
        return std::nullopt;
    for (unsigned int i = 0; i < group->size; ++i) {
        const unsigned int pc = group->pcs[i];
        group->pcs[i] = static_cast<unsigned char>(inverted ? (n + 12 - pc) % 12 : (pc + n) % 12);
    }
    return group;
}

PcSequence reversed(PcSequence sequence) {
    std::reverse(sequence.pcs.begin(), sequence.pcs.begin() + sequence.size);
    return sequence;
}

struct Found {
    std::size_t start;
    PcSequence sequence;
};

class LineReader {
public:
    explicit LineReader(std::string_view line) : m_line(line), m_words(wordsOf(line)) {}

    std::vector<Found> sets() {
        if (labelledField())
            return m_found;
        transpositionLine();
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            groupListColumns(i);
            namedSet(i);
            catalogueSet(i);
            scoreSegment(i);
            pair(i);
            row(i);
            matrixRow(i);
        }
        headerGroups();
        std::stable_sort(m_found.begin(), m_found.end(),
                         [](const Found& a, const Found& b) { return a.start < b.start; });
        return m_found;
    }

private:
    std::string_view word(std::size_t i) const {
        return i < m_words.size() ? m_words[i].text : std::string_view();
    }

    void add(std::size_t start, const std::optional<PcSequence>& sequence) {
        if (sequence)
            m_found.push_back({start, *sequence});
    }

    // "prime form    : 037", "complement         : 1235689ab (9-11)": the line is the field.
    bool labelledField() {
        const std::size_t colon = m_line.find(':');
        if (colon == std::string_view::npos)
            return false;
        const std::string_view label = trimmed(m_line.substr(0, colon));
        if (std::find(std::begin(kSetLineLabels), std::end(kSetLineLabels), label) ==
            std::end(kSetLineLabels))
            return false;
        const std::vector<Word> value = wordsOf(m_line, colon + 1);
        if (!value.empty())
            add(m_line.find_first_not_of(" \t"), sequenceOf(value.front().text));
        return true;
    }

    // The analysis's transpositions: "\t803 038", a set and its pitch classes ascending.
    void transpositionLine() {
        if (m_line.empty() || m_line.front() != '\t' || m_words.size() != 2)
            return;
        const std::optional<PcSequence> moved = distinctSequenceOf(word(0));
        const std::optional<PcSequence> ascending = distinctSequenceOf(word(1));
        if (moved && ascending && moved->mask() == ascending->mask()) {
            add(m_words[0].start, moved);
            add(m_words[1].start, ascending);
        }
    }

    // "Set12 = 0123674589ab", its groups "t0(012) it6(037)" and class columns "6-5: 012367".
    void groupListColumns(std::size_t i) {
        if (isSetNumber(word(i)) && word(i + 1) == "=")
            add(m_words[i].start, sequenceOf(word(i + 2)));
        else if (isClassColumnLabel(word(i)))
            add(m_words[i].start, sequenceOf(word(i + 1)));
        else
            add(m_words[i].start, transformedGroup(word(i)));
    }

    bool isVectorOfWordBefore(std::size_t i) const {
        if (i == 0)
            return false;
        const std::optional<PcSequence> before = distinctSequenceOf(word(i - 1));
        return before && isIntervalVectorOf(word(i), *before);
    }

    // A set followed by its class: "540 (3-4B)", "023458    6-Z39..10", "012345    6-1*".
    void namedSet(std::size_t i) {
        const std::optional<PcSequence> set = distinctSequenceOf(word(i));
        if (set && i + 1 < m_words.size() && !isVectorOfWordBefore(i) &&
            namesClassOf(word(i + 1), *set))
            add(m_words[i].start, set);
    }

    // A catalogue line: the set, then its interval vector ("17    037    001110    3-11").
    void catalogueSet(std::size_t i) {
        const std::optional<PcSequence> set = distinctSequenceOf(word(i));
        if (set && isIntervalVectorOf(word(i + 1), *set))
            add(m_words[i].start, set);
    }

    // A segment of a score: its pitch classes ascending, its normal order, its Tn-type
    // ("11  059  590  3-11B  Major Chord"). The Tn-type tells it from the measure number and
    // time before it, which may read as pitch classes too.
    void scoreSegment(std::size_t i) {
        const std::optional<PcSequence> ascending = distinctSequenceOf(word(i));
        const std::optional<PcSequence> normal = distinctSequenceOf(word(i + 1));
        if (!ascending || !normal || ascending->mask() != normal->mask() ||
            identifySetClass(ascending->mask()).tnTypeName != word(i + 2))
            return;
        add(m_words[i].start, ascending);
        add(m_words[i + 1].start, normal);
    }

    // The trichord pairs of the triangular and generator reports: "012 - 345", "014 - 026,".
    void pair(std::size_t i) {
        if (word(i) != "-" || i == 0)
            return;
        std::string_view after = word(i + 1);
        if (!after.empty() && after.back() == ',')
            after.remove_suffix(1);
        const std::optional<PcSequence> first = distinctSequenceOf(word(i - 1));
        const std::optional<PcSequence> second = distinctSequenceOf(after);
        if (first && second) {
            add(m_words[i - 1].start, first);
            add(m_words[i + 1].start, second);
        }
    }

    // Twelve distinct pitch classes in one word are always a row (or an aggregate's order),
    // under its label where one comes first: "P0   0b742938a156   I0   0158a3942b76".
    void row(std::size_t i) {
        const std::optional<PcSequence> row = distinctSequenceOf(word(i));
        if (!row || row->size != 12)
            return;
        const bool labelled = i > 0 && isRowFormLabel(word(i - 1));
        add(m_words[labelled ? i - 1 : i].start, row);
    }

    // "  P5    5    4    0 ...    b    R5"
    void matrixRow(std::size_t i) {
        if (!isRowFormLabel(word(i)) || word(i).front() != 'P' || i + 13 >= m_words.size() ||
            !isRowFormLabel(word(i + 13)) || word(i + 13).front() != 'R')
            return;
        std::string pitchClasses;
        for (std::size_t k = i + 1; k <= i + 12; ++k) {
            if (word(k).size() != 1)
                return;
            pitchClasses += word(k);
        }
        const std::optional<PcSequence> row = distinctSequenceOf(pitchClasses);
        if (!row || row->size != 12)
            return;
        add(m_words[i].start, row);
        add(m_words[i + 13].start, reversed(*row));
    }

    // "searching common tones for [ 012 0245 ]..."
    void headerGroups() {
        const auto open = std::find_if(m_words.begin(), m_words.end(),
                                       [](const Word& w) { return w.text == "["; });
        for (auto w = open; w != m_words.end() && w->text.front() != ']'; ++w) {
            if (w != open)
                add(w->start, distinctSequenceOf(w->text));
        }
    }

    std::string_view m_line;
    std::vector<Word> m_words;
    std::vector<Found> m_found;
};

}  // namespace

std::optional<PcSequence> setNamedOnLine(const std::string& line, std::size_t column) {
    const std::vector<Found> found = LineReader(line).sets();
    if (found.empty())
        return std::nullopt;
    PcSequence picked = found.front().sequence;
    for (const Found& f : found) {
        if (f.start <= column)
            picked = f.sequence;
    }
    return picked;
}
