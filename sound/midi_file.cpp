// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/midi_file.h"

#include <algorithm>

namespace {

// Status bytes for channel 1, whose low four bits are 0; a note ends with the note-off status and
// velocity 0.
constexpr unsigned char kNoteOn = 0x90;
constexpr unsigned char kNoteOff = 0x80;
constexpr unsigned char kProgramChange = 0xc0;
constexpr unsigned char kVelocity = 88;
// Divided by the tempo it gives the tempo event's value: at 100 quarter notes a minute, 60000000 /
// 100 = 600000 microseconds per quarter.
constexpr std::uint32_t kMicrosecondsPerMinute = 60000000;

// Writes the low `bytes` bytes of value, the most significant first: 480 in two bytes is 0x01
// 0xE0.
void appendBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xffu);
}

// A delta time as the file writes it: seven bits a byte, the high bit set on all but the last.
void appendVariableLength(std::string& out, std::uint32_t value) {
    // Five groups of seven bits hold any 32-bit value. The groups are gathered lowest first and
    // written highest first: 200 gives bytes[0] = 0x48 and bytes[1] = 0x01, written as 0x81 0x48.
    unsigned char bytes[5];
    int count = 0;
    do {
        bytes[count++] = static_cast<unsigned char>(value & 0x7fu);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out += static_cast<char>(bytes[--count] | 0x80u);
    out += static_cast<char>(bytes[0]);
}

struct Event {
    std::uint32_t time;
    // Note-offs before note-ons at the same time, so that a key struck again sounds again.
    int order;
    unsigned char status;
    unsigned char key;
    unsigned char velocity;
};

}  // namespace

std::string standardMidiFile(const Performance& performance) {
    std::vector<Event> events;
    for (const PlayedNote& note : performance.notes) {
        // Keys above 127, the highest MIDI key, are written as 127.
        const auto key = static_cast<unsigned char>(std::min(note.key, 127u));
        events.push_back({note.start, 1, kNoteOn, key, kVelocity});
        events.push_back({note.start + note.length, 0, kNoteOff, key, 0});
    }
    // Events sort by time, and at equal times by order. In a melody of quarter notes, the off of
    // the first note at 480 comes before the on of the next at 480.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });

    std::string track;
    // A tempo below 1 is taken as 1, so the division below never divides by zero or by a negative
    // number.
    const auto tempo = static_cast<std::uint32_t>(std::max(performance.tempo, 1));
    // Tempo: microseconds per quarter note.
    track += std::string("\x00\xff\x51\x03", 4);
    appendBigEndian(track, kMicrosecondsPerMinute / tempo, 3);
    // Delta time 0 before the program change, which then sounds from the start.
    track += '\0';
    track += static_cast<char>(kProgramChange);
    track += static_cast<char>(std::clamp(performance.program, 0, 127));
    std::uint32_t now = 0;
    for (const Event& event : events) {
        // The sort makes every event's time at least `now`, so the unsigned difference never
        // wraps.
        appendVariableLength(track, event.time - now);
        now = event.time;
        track += static_cast<char>(event.status);
        track += static_cast<char>(event.key);
        track += static_cast<char>(event.velocity);
    }
    // The end-of-track meta event, which every track must close with.
    track += std::string("\x00\xff\x2f\x00", 4);

    std::string file = "MThd";
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2);  // format 0
    appendBigEndian(file, 1, 2);  // one track
    appendBigEndian(file, kTicksPerQuarter, 2);
    file += "MTrk";
    // The chunk length counts only the track's bytes, written after the eight bytes of "MTrk" and
    // the length itself.
    appendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file += track;
    return file;
}
