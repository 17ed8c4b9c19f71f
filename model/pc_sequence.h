// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/pitch_mask.h"

class TwelveToneRow;

// Distinct pitch classes in a given order, in a plain array: where a batch handles hundreds of
// thousands of ordered sets (the set analysis), a PitchSet's vector and comment would cost more
// than the work done with them. Every way in drops a repeat, so no sequence holds one.
class PcSequence {
public:
    PcSequence() = default;
    PcSequence(std::initializer_list<unsigned int> pitchClasses) {
        for (unsigned int pc : pitchClasses)
            push(pc);
    }

    // Any range of numbers, each taken modulo 12, a repeat keeping its first place.
    template <typename Range>
    static PcSequence of(const Range& pitchClasses) {
        PcSequence sequence;
        for (const auto pc : pitchClasses)
            sequence.push(static_cast<unsigned int>(pc));
        return sequence;
    }
    static PcSequence of(const PitchSet& set);
    static PcSequence of(const TwelveToneRow& row);
    static PcSequence ascending(PitchMask mask);

    // Appends pc modulo 12 unless the sequence holds it already.
    void push(unsigned int pc) {
        pc %= 12;
        if (m_seen & (1u << pc))
            return;
        m_seen = static_cast<std::uint16_t>(m_seen | (1u << pc));
        m_pcs[m_size++] = static_cast<unsigned char>(pc);
    }

    unsigned int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    unsigned int operator[](unsigned int i) const { return m_pcs[i]; }
    const unsigned char* begin() const { return m_pcs.data(); }
    const unsigned char* end() const { return m_pcs.data() + m_size; }
    // The pitch classes without their order.
    PitchMask mask() const { return PitchMask(m_seen); }

    // Each pitch class through f, taken modulo 12; where f sends two to one, the first stays.
    template <typename F>
    PcSequence mapped(F f) const {
        PcSequence out;
        for (unsigned int i = 0; i < m_size; ++i)
            out.push(static_cast<unsigned int>(f(static_cast<unsigned int>(m_pcs[i]))));
        return out;
    }
    // The same pitch classes starting from place `first`, the ones before it moved to the end.
    PcSequence rotated(unsigned int first) const;
    PcSequence reversed() const;
    // With pc removed if the sequence holds it, else with pc appended.
    PcSequence toggled(unsigned int pc) const;

    // The compact text, as PitchSet::print writes it.
    std::string text() const;
    void appendTo(std::string& out) const;

    friend bool operator==(const PcSequence& a, const PcSequence& b) {
        if (a.m_size != b.m_size)
            return false;
        for (unsigned int i = 0; i < a.m_size; ++i) {
            if (a.m_pcs[i] != b.m_pcs[i])
                return false;
        }
        return true;
    }

private:
    std::array<unsigned char, 12> m_pcs{};
    unsigned char m_size = 0;
    std::uint16_t m_seen = 0;
};
