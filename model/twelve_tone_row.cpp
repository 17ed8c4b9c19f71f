#include "model/twelve_tone_row.h"

#include <stdexcept>

namespace {

const char kNotation[] = "0123456789ab";

// The pitch class of a character of the notation, or -1.
int pitchClassOf(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c == 'a' || c == 'A')
        return 10;
    if (c == 'b' || c == 'B')
        return 11;
    return -1;
}

// The length of the character that starts at `text[i]`, so a UTF-8 character is named whole.
std::size_t characterLength(const std::string& text, std::size_t i) {
    std::size_t end = i + 1;
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
            ++end;
        }
    }
    return end - i;
}

}  // namespace

TwelveToneRow::TwelveToneRow() {
    for (std::uint8_t pc = 0; pc < 12; ++pc) {
        pitchClasses[pc] = pc;
    }
}

TwelveToneRow::TwelveToneRow(const Order& order) : pitchClasses(order) {
    PitchMask seen;
    for (std::uint8_t pc : order) {
        if (pc < 12)
            seen = seen.with(pc);
    }
    if (seen != PitchMask::aggregate())
        throw std::invalid_argument("TwelveToneRow: not each pitch class once");
}

std::string TwelveToneRow::print() const {
    return segmentText(0, 12);
}

PitchMask TwelveToneRow::segmentMask(unsigned int start, unsigned int size) const {
    PitchMask mask;
    for (unsigned int k = 0; k < size; ++k) {
        mask = mask.with(pitchClasses[(start + k) % 12]);
    }
    return mask;
}

std::string TwelveToneRow::segmentText(unsigned int start, unsigned int size) const {
    std::string text(size, ' ');
    for (unsigned int k = 0; k < size; ++k) {
        text[k] = kNotation[pitchClasses[(start + k) % 12]];
    }
    return text;
}

RowEntry parseRow(const std::string& text) {
    RowEntry entry;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pitchClassOf(text[i]) < 0) {
            entry.fault = RowFault::BadCharacter;
            entry.character = text.substr(i, characterLength(text, i));
            entry.position = i;
            return entry;
        }
    }
    PitchMask seen;
    TwelveToneRow::Order order{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned int pc = static_cast<unsigned int>(pitchClassOf(text[i]));
        if (seen.has(pc)) {
            entry.fault = RowFault::RepeatedPitchClass;
            entry.position = i;
            entry.pitchClass = pc;
            return entry;
        }
        seen = seen.with(pc);
        order[i] = static_cast<std::uint8_t>(pc);
    }
    // Without a repeat, the count of distinct pitch classes is the length, and at most twelve.
    if (text.size() < 12) {
        entry.fault = RowFault::TooFewPitchClasses;
        entry.count = static_cast<unsigned int>(text.size());
        entry.missing = seen.complement();
        return entry;
    }
    entry.row = TwelveToneRow(order);
    return entry;
}
