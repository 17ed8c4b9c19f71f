// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pc_sequence.h"

#include "model/notation.h"
#include "model/twelve_tone_row.h"

PcSequence PcSequence::of(const PitchSet& set) {
    PcSequence sequence;
    for (const PitchClass& p : set.elements)
        sequence.push(p.number);
    return sequence;
}

PcSequence PcSequence::of(const TwelveToneRow& row) {
    return of(row.order());
}

PcSequence PcSequence::ascending(PitchMask mask) {
    PcSequence sequence;
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (mask.has(pc))
            sequence.push(pc);
    }
    return sequence;
}

PcSequence PcSequence::rotated(unsigned int first) const {
    PcSequence out;
    for (unsigned int k = 0; k < m_size; ++k)
        out.push(m_pcs[first + k < m_size ? first + k : first + k - m_size]);
    return out;
}

PcSequence PcSequence::reversed() const {
    PcSequence out;
    for (unsigned int k = m_size; k > 0; --k)
        out.push(m_pcs[k - 1]);
    return out;
}

PcSequence PcSequence::toggled(unsigned int pc) const {
    pc %= 12;
    // A pitch class not yet held is appended at the end. Removal rebuilds the sequence with the
    // others in their order: {0, 4, 7}.toggled(4) is 0, 7, and toggled(2) is 0, 4, 7, 2.
    if (!mask().has(pc)) {
        PcSequence out = *this;
        out.push(pc);
        return out;
    }
    PcSequence out;
    for (unsigned int i = 0; i < m_size; ++i) {
        if (m_pcs[i] != pc)
            out.push(m_pcs[i]);
    }
    return out;
}

std::string PcSequence::text() const {
    std::string out;
    appendTo(out);
    return out;
}

void PcSequence::appendTo(std::string& out) const {
    // Twelve chars suffice because push never stores more than twelve distinct pitch classes, and
    // append copies only the first m_size of them.
    char text[12];
    for (unsigned int i = 0; i < m_size; ++i)
        text[i] = kPitchClassNotation[m_pcs[i]];
    out.append(text, m_size);
}
