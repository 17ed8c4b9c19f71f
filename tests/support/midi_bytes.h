// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Builds Standard MIDI Files byte by byte for the tests.

inline std::string bytes(std::initializer_list<int> values) {
    // Each value becomes one byte through the char cast, so 0xFF and 0x00 are written as they
    // stand.
    std::string text;
    for (const int value : values)
        text += static_cast<char>(value);
    return text;
}

// The most significant byte comes first. A count smaller than the value's width drops the high
// bytes: bigEndian(0x1234, 1) gives 0x34.
inline std::string bigEndian(std::uint32_t value, int count) {
    std::string text;
    for (int i = count - 1; i >= 0; --i)
        text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

inline std::string midiHeader(int format, int tracks, int division) {
    // The header chunk's length is always 6, followed by three two-byte fields.
    return "MThd" + bigEndian(6, 4) + bigEndian(static_cast<std::uint32_t>(format), 2) +
           bigEndian(static_cast<std::uint32_t>(tracks), 2) +
           bigEndian(static_cast<std::uint32_t>(division), 2);
}

inline std::string chunk(const std::string& kind, const std::string& body) {
    // The length is the body's size in four bytes, not counting the kind or the length field.
    return kind + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

inline std::string midiTrack(const std::string& events) {
    return chunk("MTrk", events);
}

// A delta time as a variable-length quantity.
inline std::string delta(std::uint32_t ticks) {
    // The low seven bits are written first with the top bit clear, and each higher group is put in
    // front with 0x80 set. For 0x80, the byte 0x00 is written first, ticks becomes 1, and 0x81
    // goes in front, giving 81 00.
    std::string text(1, static_cast<char>(ticks & 0x7F));
    while (ticks >>= 7)
        text.insert(text.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
    return text;
}

inline std::string endOfTrack() {
    // A zero delta, then the meta event 0x2F with length 0.
    return bytes({0x00, 0xFF, 0x2F, 0x00});
}
