// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/midi_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "score/score_problem.h"
#include "score/score_text.h"
#include "score/time_signature_measures.h"

namespace {

// Channels count from 0 here, so 9 is the tenth channel.
constexpr int kDrumChannel = 9;

// A time signature event at an absolute tick of its own track; the denominator is 2 to the power
// `denominatorPower`, so 3 means eighths.
struct MidiSignature {
    std::uint64_t tick;
    int numerator;
    int denominatorPower;
};

// Shared by every TrackReader of one file. `noteOns` counts each note-on with nonzero velocity in
// the whole file, including those that end up with no length, so the note limit holds across all
// tracks.
struct MidiContent {
    Rational ticksPerQuarter;
    std::string title;
    // Made score notes as they end, so that a large file's notes are held once.
    std::vector<ScoreNote> notes;
    std::vector<MidiSignature> signatures;
    std::size_t noteOns = 0;
};

// Reads `count` bytes, most significant first: 00 00 01 E0 gives 480. The caller checks that the
// bytes are there.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Reads the events of one track chunk, bytes [begin, end) of the file.
class TrackReader {
public:
    // Every track begins at tick 0 (m_tick starts at 0), so the tracks of a format 1 file run side
    // by side.
    TrackReader(const std::string& bytes, std::size_t begin, std::size_t end, std::size_t track)
        : m_bytes(bytes), m_at(begin), m_end(end), m_track(track) {}

    void read(MidiContent& content) {
        // Running status: only channel messages set it; a byte below 0x80 where a status should be
        // repeats it, and m_at steps back so that byte is read again as data.
        std::uint8_t running = 0;
        while (m_at < m_end) {
            m_tick += number();
            std::uint8_t status = byte();
            if (status < 0x80) {
                if (running == 0)
                    fail("has a data byte where an event should begin");
                --m_at;
                status = running;
            }
            if (status < 0xF0) {
                running = status;
                channelMessage(status, content);
            } else if (status == 0xF0 || status == 0xF7) {
                skip(number());
            } else if (status == 0xFF) {
                // The end-of-track event stops the reading even if the chunk has bytes left.
                if (!metaEvent(content))
                    break;
            } else {
                fail("has the status byte " + hex(status) + ", which a file may not hold");
            }
        }
        // A note still held when its track ends lasts to the end of the track.
        for (auto& [key, onsets] : m_open) {
            for (const std::uint64_t on : onsets)
                addNote(on, key.second, content);
        }
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw ScoreProblem("track " + std::to_string(m_track + 1) + " " + what);
    }

    static std::string hex(std::uint8_t value) {
        const char digits[] = "0123456789ABCDEF";
        return std::string("0x") + digits[value >> 4] + digits[value & 0x0F];
    }

    std::uint8_t byte() {
        if (m_at >= m_end)
            fail("ends inside an event");
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }

    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::uint32_t number() {
        // Each byte adds seven bits; a set high bit means more follow. For example 0x81 0x00 gives
        // 1 × 128 + 0 = 128.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t next = byte();
            value = (value << 7) | (next & 0x7Fu);
            if ((next & 0x80) == 0)
                return value;
        }
        // Reached only when all four bytes had their high bit set.
        fail("has a number longer than four bytes");
    }

    void skip(std::uint32_t length) {
        // Comparing with the bytes remaining, not m_at + length, keeps the sum from overflowing.
        if (length > m_end - m_at)
            fail("ends inside an event");
        m_at += length;
    }

    std::uint8_t dataByte() {
        const std::uint8_t value = byte();
        if (value >= 0x80)
            fail("has a channel message cut short by the status byte " + hex(value));
        return value;
    }

    // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the others two; of
    // all of them only note-ons and note-offs off the drum channel make notes.
    void channelMessage(std::uint8_t status, MidiContent& content) {
        const int kind = status & 0xF0;
        const int channel = status & 0x0F;
        const std::uint8_t first = dataByte();
        if (kind == 0xC0 || kind == 0xD0)
            return;
        const std::uint8_t second = dataByte();
        if (channel == kDrumChannel || (kind != 0x80 && kind != 0x90))
            return;
        const std::pair<int, int> key{channel, first};
        // A note-on with velocity 0 falls through and ends a note, as a note-off does.
        if (kind == 0x90 && second > 0) {
            if (++content.noteOns > kMaxScoreNotes)
                throw ScoreProblem("the score has more than " + std::to_string(kMaxScoreNotes) +
                                   " notes");
            // Onsets are queued per channel and key, so the same key struck twice before a release
            // keeps both.
            m_open[key].push_back(m_tick);
            return;
        }
        // Of two notes on one key the first begun ends first.
        const auto open = m_open.find(key);
        // A release with no open note on that key is passed over.
        if (open == m_open.end())
            return;
        addNote(open->second.front(), first, content);
        open->second.pop_front();
        if (open->second.empty())
            m_open.erase(open);
    }

    // A note that ends on its onset tick is dropped. Ticks become quarter notes: at 480 ticks per
    // quarter, tick 960 is 2. The measure is filled in later, once all tracks are read.
    void addNote(std::uint64_t on, int pitch, MidiContent& content) const {
        if (m_tick > on) {
            content.notes.push_back(
                {Rational(static_cast<std::int64_t>(on)) / content.ticksPerQuarter,
                 Rational(static_cast<std::int64_t>(m_tick)) / content.ticksPerQuarter, pitch, 0});
        }
    }

    // False at the end of the track.
    bool metaEvent(MidiContent& content) {
        // The data is skipped before use, so its whole length is known to lie inside the track
        // before any byte of it is read.
        const std::uint8_t type = byte();
        const std::uint32_t length = number();
        const std::size_t data = m_at;
        skip(length);
        if (type == 0x2F)
            return false;
        // Only the first track's first name event gives the title.
        if (type == 0x03 && m_track == 0 && content.title.empty())
            content.title = oneLine(asUtf8(m_bytes.substr(data, length)));
        if (type == 0x58) {
            if (length < 2)
                fail("has a time signature without its numerator and denominator");
            // For example the data 6, 3 gives 6/8.
            const int numerator = static_cast<unsigned char>(m_bytes[data]);
            const int power = static_cast<unsigned char>(m_bytes[data + 1]);
            // A 1/1024 measure is already past anything written; the limit keeps times exact.
            if (numerator == 0 || power > 10)
                fail("has the time signature " + std::to_string(numerator) + "/" +
                     (power < 31 ? std::to_string(1u << power) : "2^" + std::to_string(power)) +
                     ", which no measure can have");
            // Each signature starts a measure, so a score cannot have more of them either.
            if (content.signatures.size() == kMaxScoreMeasures)
                throw ScoreProblem("the score has more than " + std::to_string(kMaxScoreMeasures) +
                                   " time signatures");
            // The tick is this track's own count, which all tracks share since each starts at 0.
            content.signatures.push_back({m_tick, numerator, power});
        }
        return true;
    }

    const std::string& m_bytes;
    std::size_t m_at;
    std::size_t m_end;
    std::size_t m_track;
    std::uint64_t m_tick = 0;
    std::map<std::pair<int, int>, std::deque<std::uint64_t>> m_open;
};

Score readStandardMidiFile(const std::string& bytes) {
    if (bytes.size() < 8 || bytes.compare(0, 4, "MThd") != 0)
        throw ScoreProblem("not a Standard MIDI File (it does not begin with \"MThd\")");
    const std::uint32_t headerLength = bigEndian(bytes, 4, 4);
    if (headerLength < 6)
        throw ScoreProblem("the MIDI header is too short");
    // Comparing with the size less 8 avoids an overflow; the size is at least 8 here.
    if (headerLength > bytes.size() - 8)
        throw ScoreProblem("the file ends inside the MIDI header");
    const std::uint32_t format = bigEndian(bytes, 8, 2);
    const std::uint32_t tracks = bigEndian(bytes, 10, 2);
    const std::uint32_t division = bigEndian(bytes, 12, 2);
    if (format == 2)
        throw ScoreProblem("a MIDI file of format 2 holds separate patterns, not one score");
    if (format > 2)
        throw ScoreProblem("MIDI format " + std::to_string(format) + " is unknown");
    // With the high bit set, the division counts SMPTE frames rather than ticks per quarter.
    if (division & 0x8000)
        throw ScoreProblem("the MIDI file counts time in SMPTE frames, not in beats");
    if (division == 0)
        throw ScoreProblem("the MIDI header gives 0 ticks per quarter note");

    MidiContent content;
    content.ticksPerQuarter = Rational(division);
    // A note takes two events of at least three bytes: room for every note the file can hold,
    // taken from the system only as the notes fill it, so the list never moves as it grows.
    content.notes.reserve(std::min(bytes.size() / 6, kMaxScoreNotes) + 1);
    // A header longer than 6 bytes has its extra bytes passed over.
    std::size_t at = 8 + headerLength;
    // Only MTrk chunks advance `track`, so the loop reads exactly `tracks` track chunks; any bytes
    // after them are ignored.
    for (std::size_t track = 0; track < tracks;) {
        if (at == bytes.size())
            throw ScoreProblem("the file ends after " + std::to_string(track) + " of its " +
                               std::to_string(tracks) + " tracks");
        if (bytes.size() - at < 8)
            throw ScoreProblem("the file ends inside the header of track " +
                               std::to_string(track + 1));
        const bool isTrack = bytes.compare(at, 4, "MTrk") == 0;
        const std::uint32_t length = bigEndian(bytes, at + 4, 4);
        at += 8;
        if (length > bytes.size() - at)
            throw ScoreProblem(isTrack ? "the file ends inside track " + std::to_string(track + 1)
                                       : std::string("the file ends inside a chunk it does not "
                                                     "know"));
        // Chunks of other kinds may come between tracks and are passed over.
        if (isTrack)
            TrackReader(bytes, at, at + length, track++).read(content);
        at += length;
    }

    const Rational& ticksPerQuarter = content.ticksPerQuarter;
    Score score;
    score.title = content.title;
    score.notes = std::move(content.notes);
    // The score ends with its latest note end, which stays 0 for a file with no notes.
    Rational end;
    for (const ScoreNote& note : score.notes)
        end = std::max(end, note.end);
    // Signatures from different tracks are merged by tick; the stable sort keeps equal ticks in
    // file order.
    std::stable_sort(
        content.signatures.begin(), content.signatures.end(),
        [](const MidiSignature& a, const MidiSignature& b) { return a.tick < b.tick; });
    std::vector<TimeSignature> signatures;
    for (const MidiSignature& signature : content.signatures) {
        // The start becomes quarters and the length is 4 × numerator / 2^power quarters: 6/8 at
        // tick 1920 with 480 ticks per quarter starts at quarter 4 and lasts 24/8 = 3 quarters.
        signatures.push_back({Rational(static_cast<std::int64_t>(signature.tick)) / ticksPerQuarter,
                              Rational(4 * signature.numerator, 1 << signature.denominatorPower)});
    }
    score.measures = measuresByTimeSignature(signatures, end);
    // Measures must be known before a note's measure can be looked up, so this comes only after
    // all tracks are read.
    for (ScoreNote& note : score.notes)
        note.measure = measureIndexAt(score.measures, note.onset);
    sortNotes(score.notes);
    return score;
}

}  // namespace

Score readMidi(const std::string& bytes, const std::string& name) {
    // readNamed runs the reading with `name` given, so that errors can name the file.
    return readNamed(name, [&bytes] { return readStandardMidiFile(bytes); });
}
