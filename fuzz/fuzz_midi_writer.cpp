// SPDX-License-Identifier: GPL-3.0-or-later
// Any set or row at any tempo and instrument, written as a Standard MIDI File by our writer and
// read back with the score reader: the same keys at the same times, the same pitch classes in
// the same order (midiRoundTripFault).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tests/support/midi_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    PlaySettings settings;
    settings.tempo = data[0] * 2;  // below the lowest tempo too
    settings.program = data[1];    // past the last program too
    PlaySubject subject;
    if (data[2] & 1u) {
        // A row: the chromatic row with the pairs the bytes name swapped in turn.
        TwelveToneRow::Order order{};
        for (unsigned int i = 0; i < 12; ++i)
            order[i] = static_cast<std::uint8_t>(i);
        for (std::size_t i = 3; i + 1 < size; i += 2)
            std::swap(order[data[i] % 12u], order[data[i + 1] % 12u]);
        subject = rowSubject(TwelveToneRow(order));
    } else {
        subject = setSubject(PitchMask(static_cast<unsigned int>(data[3]) << 4 | data[2] >> 4));
    }
    const std::string fault = midiRoundTripFault(subject, settings);
    fuzzCheck(fault.empty(), "the MIDI file reads back as written", fault);
    return 0;
}
