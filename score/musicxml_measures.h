// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "score/rational.h"
#include "score/score.h"

namespace pugi {
class xml_node;
}

// The rules of MusicXML's measures, shared by the two ways of reading a file: the whole document
// at once, and one measure at a time.

// How every MusicXML text is parsed: a leaf element's text kept in the element itself rather than
// in a node of its own. Most of a score's elements are leaves (<step>, <octave>, <duration>), so
// the tree takes about half the memory; child_value() reads either form.
extern const unsigned int kMusicXmlParseOptions;

// A note placed within its measure; the measure's start is known only once every part is read.
struct PlacedNote {
    std::size_t measure;
    Rational onset;
    Rational length;
    int pitch;
    bool tieStart;
    bool tieStop;
};

// Text from the file as it goes into a score or a message: one line of valid UTF-8.
std::string lineOf(const char* text);

// The part names of the <part-list> under `root`, by part id.
using PartNames = std::map<std::string, std::string>;
PartNames partNames(pugi::xml_node root);

// How messages name a part: by its name in `names`, else its id, else its place among the parts.
std::string partLabel(const PartNames& names, const std::string& id, std::size_t position);

// The title and the composers the children of `root` name; empty when they name none.
std::string scoreTitle(pugi::xml_node root);
std::string scoreComposer(pugi::xml_node root);

// A measure's number as written; its place (from 1) when it has none.
std::string measureNumber(pugi::xml_node measure, std::size_t index);

// Reads one part's measures in order.
class PartReader {
public:
    explicit PartReader(std::string label, const ScoreReading& reading = {})
        : m_label(std::move(label)), m_reading(reading) {}

    // Reads one measure's notes into `notes`; returns the farthest the position gets in the
    // measure (notes, rests and forwards move it on, chord notes do not), its length in this part.
    Rational readMeasure(pugi::xml_node measure, std::size_t index, const std::string& number,
                         std::vector<PlacedNote>& notes);

private:
    [[noreturn]] void fail(const std::string& what) const;
    Rational number(pugi::xml_node node, const char* element) const;
    int wholeNumber(pugi::xml_node node, const char* element, int lowest, int highest) const;
    Rational duration(pugi::xml_node element) const;
    void readAttributes(pugi::xml_node attributes);
    int transposition(int staff) const;
    int writtenPitch(pugi::xml_node pitch) const;
    void readTies(pugi::xml_node note, bool& start, bool& stop) const;
    Rational chordNoteLength(pugi::xml_node note) const;
    void readNote(pugi::xml_node note, std::vector<PlacedNote>& notes);
    int soundingPitch(pugi::xml_node note, pugi::xml_node pitch) const;
    void readGraceNote(pugi::xml_node note);
    void placeGraceNotes(const std::string& voice, const Rational& onset, const Rational& length,
                         std::vector<PlacedNote>& notes);
    void keep(const PlacedNote& note, std::vector<PlacedNote>& notes) const;

    std::string m_label;
    ScoreReading m_reading;
    const std::string* m_number = nullptr;
    std::size_t m_measure = 0;
    // Zero until the part names its divisions: a duration before them has no length.
    Rational m_divisions;
    // Semitones from written to sounding pitch by staff; staff 0 stands for every staff.
    std::map<int, int> m_transposition;
    Rational m_cursor;
    Rational m_reach;
    Rational m_lastOnset;
    bool m_haveLastOnset = false;
    // The first note of the chord being read: how long it lasts and how it is written.
    Rational m_chordLength;
    std::string m_chordType;
    std::size_t m_chordDots = 0;
    // Grace notes read, waiting for the note of their voice they lead to, which may be in a
    // later measure.
    struct GraceNote {
        std::string voice;
        int pitch;
    };
    std::vector<GraceNote> m_graceNotes;
};

// Every part's notes placed in their measures, and the measures as the parts line them up.
struct PlacedParts {
    // Each measure's number as written (its place when it has none).
    std::vector<std::string> numbers;
    // A measure lasts as long as its longest part.
    std::vector<Rational> lengths;
    // By part.
    std::vector<std::vector<PlacedNote>> notes;
    std::size_t noteCount = 0;

    // Adds a measure, numbered as `measure` says; throws ScoreProblem past the most a score may
    // have.
    void addMeasure(pugi::xml_node measure);
    // Reads measure `m` of part `part` with that part's `reader`, the measure as long as its
    // longest part.
    void readMeasure(PartReader& reader, pugi::xml_node measure, std::size_t m, std::size_t part);
    // Adds a part's notes to the count; throws ScoreProblem past the most a score may have.
    void count(std::size_t notesOfPart);
};

// A score read up to its notes placed in their measures.
struct MeasuresRead {
    std::string title;
    std::string composer;
    PlacedParts parts;
};

// The score of `read`: the measures end to end, the notes at their times with tied notes
// joined. Lets go of the placed notes as it goes.
Score placeNotes(MeasuresRead& read);
