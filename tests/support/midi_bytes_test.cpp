// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI file builder: the byte layouts of the Standard MIDI File format, written out by hand,
// so that a score test's file is the file its comments describe.
#include "tests/support/midi_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(MidiBytes, DeltaTimesAreVariableLengthQuantities) {
    // The examples of the format's own table, from one byte to four.
    const struct {
        std::uint32_t ticks;
        std::string want;
    } cases[] = {
        {0x00000000, bytes({0x00})},
        {0x00000040, bytes({0x40})},
        {0x0000007F, bytes({0x7F})},
        {0x00000080, bytes({0x81, 0x00})},
        {0x00002000, bytes({0xC0, 0x00})},
        {0x00003FFF, bytes({0xFF, 0x7F})},
        {0x00004000, bytes({0x81, 0x80, 0x00})},
        {0x00100000, bytes({0xC0, 0x80, 0x00})},
        {0x001FFFFF, bytes({0xFF, 0xFF, 0x7F})},
        {0x00200000, bytes({0x81, 0x80, 0x80, 0x00})},
        {0x08000000, bytes({0xC0, 0x80, 0x80, 0x00})},
        {0x0FFFFFFF, bytes({0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delta(c.ticks), c.want) << std::hex << c.ticks;
}

TEST(MidiBytes, NumbersAreBigEndianInTheWidthAsked) {
    EXPECT_EQ(bigEndian(0x12345678, 4), bytes({0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(bigEndian(6, 4), bytes({0x00, 0x00, 0x00, 0x06}));
    EXPECT_EQ(bigEndian(480, 2), bytes({0x01, 0xE0}));
    EXPECT_EQ(bigEndian(0x1234, 1), bytes({0x34}));
    EXPECT_EQ(bytes({0x00, 0xFF}), std::string("\0\xff", 2));
}

TEST(MidiBytes, ChunksCarryTheirKindAndLength) {
    EXPECT_EQ(midiHeader(1, 2, 480), "MThd" + bytes({0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0}));
    const std::string events = bytes({0x00, 0x90, 60, 64, 0x60, 0x80, 60, 0}) + endOfTrack();
    EXPECT_EQ(endOfTrack(), bytes({0x00, 0xFF, 0x2F, 0x00}));
    EXPECT_EQ(midiTrack(events), "MTrk" + bytes({0, 0, 0, 12}) + events);
    EXPECT_EQ(chunk("XFIH", std::string(300, 'x')),
              "XFIH" + bytes({0, 0, 1, 44}) + std::string(300, 'x'));
}

}  // namespace
