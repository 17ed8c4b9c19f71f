// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/musicxml_measures.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "score/score_problem.h"
#include "score/score_text.h"
#include "score/tied_notes.h"

namespace {

std::string childText(pugi::xml_node node, const char* name) {
    return lineOf(node.child_value(name));
}

bool has(pugi::xml_node node, const char* child) {
    return !node.child(child).empty();
}

std::size_t dotsOf(pugi::xml_node note) {
    std::size_t dots = 0;
    for (pugi::xml_node dot = note.child("dot"); dot; dot = dot.next_sibling("dot"))
        ++dots;
    return dots;
}

// A written note value in quarter notes; zero for a name MusicXML does not have.
Rational noteValue(const std::string& type) {
    static const std::map<std::string, Rational> values = {
        {"maxima", Rational(32)},    {"long", Rational(16)},      {"breve", Rational(8)},
        {"whole", Rational(4)},      {"half", Rational(2)},       {"quarter", Rational(1)},
        {"eighth", Rational(1, 2)},  {"16th", Rational(1, 4)},    {"32nd", Rational(1, 8)},
        {"64th", Rational(1, 16)},   {"128th", Rational(1, 32)},  {"256th", Rational(1, 64)},
        {"512th", Rational(1, 128)}, {"1024th", Rational(1, 256)}};
    const auto found = values.find(type);
    return found == values.end() ? Rational(0) : found->second;
}

// Written without a voice, a note is in the first.
std::string voiceOf(pugi::xml_node note) {
    const std::string voice = childText(note, "voice");
    return voice.empty() ? "1" : voice;
}

}  // namespace

const unsigned int kMusicXmlParseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

std::string lineOf(const char* text) {
    return asUtf8(oneLine(text));
}

std::string partLabel(const PartNames& names, const std::string& id, std::size_t position) {
    const auto found = names.find(id);
    const std::string name = found == names.end() ? std::string() : found->second;
    if (!name.empty())
        return "part \"" + clipped(name) + "\"";
    if (!lineOf(id.c_str()).empty())
        return "part " + clipped(lineOf(id.c_str()));
    return "part " + std::to_string(position + 1);
}

PartNames partNames(pugi::xml_node root) {
    PartNames names;
    for (pugi::xml_node part : root.child("part-list").children("score-part"))
        names[part.attribute("id").value()] = childText(part, "part-name");
    return names;
}

std::string scoreTitle(pugi::xml_node root) {
    const std::string work = childText(root.child("work"), "work-title");
    const std::string movement = childText(root, "movement-title");
    if (work.empty() || movement == work)
        return movement.empty() ? work : movement;
    return movement.empty() ? work : work + ", " + movement;
}

std::string scoreComposer(pugi::xml_node root) {
    std::string names;
    for (pugi::xml_node creator : root.child("identification").children("creator")) {
        const std::string name = lineOf(creator.child_value());
        if (std::string(creator.attribute("type").value()) != "composer" || name.empty())
            continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

std::string measureNumber(pugi::xml_node measure, std::size_t index) {
    const std::string number = lineOf(measure.attribute("number").value());
    return number.empty() ? std::to_string(index + 1) : number;
}

Rational PartReader::readMeasure(pugi::xml_node measure, std::size_t index,
                                 const std::string& number, std::vector<PlacedNote>& notes) {
    m_number = &number;
    m_measure = index;
    m_cursor = Rational(0);
    m_reach = Rational(0);
    m_haveLastOnset = false;
    for (pugi::xml_node element : measure.children()) {
        const std::string kind = element.name();
        if (kind == "attributes") {
            readAttributes(element);
        } else if (kind == "note") {
            readNote(element, notes);
        } else if (kind == "backup") {
            m_cursor -= duration(element);
            if (m_cursor < Rational(0))
                fail("a <backup> goes back past the start of the measure");
        } else if (kind == "forward") {
            m_cursor += duration(element);
            m_reach = std::max(m_reach, m_cursor);
        }
    }
    return m_reach;
}

void PartReader::fail(const std::string& what) const {
    // Made only here: a part's name may be long and its measures many.
    throw ScoreProblem("measure " + clipped(*m_number) + " of " + m_label + ": " + what);
}

Rational PartReader::number(pugi::xml_node node, const char* element) const {
    const std::string text = lineOf(node.child_value());
    Rational value;
    if (!Rational::fromDecimal(text, value))
        fail("<" + std::string(element) + "> holds \"" + clipped(text) + "\", not a number");
    return value;
}

int PartReader::wholeNumber(pugi::xml_node node, const char* element, int lowest,
                            int highest) const {
    const Rational value = number(node, element);
    if (value.denominator() != 1 || value < Rational(lowest) || value > Rational(highest))
        fail("<" + std::string(element) + "> " + value.decimal() + " is not a whole number from " +
             std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int>(value.numerator());
}

// In quarter notes.
Rational PartReader::duration(pugi::xml_node element) const {
    const pugi::xml_node node = element.child("duration");
    if (!node)
        fail("a <" + std::string(element.name()) + "> has no <duration>");
    const Rational value = number(node, "duration");
    if (value < Rational(0))
        fail("a <duration> is negative");
    if (m_divisions == Rational(0))
        fail("a <duration> comes before the part's <divisions>");
    return value / m_divisions;
}

void PartReader::readAttributes(pugi::xml_node attributes) {
    if (const pugi::xml_node divisions = attributes.child("divisions")) {
        const Rational value = number(divisions, "divisions");
        if (value <= Rational(0))
            fail("<divisions> must be more than 0");
        m_divisions = value;
    }
    for (pugi::xml_node transpose : attributes.children("transpose")) {
        int semitones = 0;
        if (const pugi::xml_node chromatic = transpose.child("chromatic"))
            semitones += wholeNumber(chromatic, "chromatic", -127, 127);
        if (const pugi::xml_node octaves = transpose.child("octave-change"))
            semitones += 12 * wholeNumber(octaves, "octave-change", -10, 10);
        // Without a number it is the transposition of every staff of the part.
        const int staff = transpose.attribute("number").as_int(0);
        if (staff == 0)
            m_transposition.clear();
        m_transposition[staff] = semitones;
    }
}

int PartReader::transposition(int staff) const {
    auto found = m_transposition.find(staff);
    if (found == m_transposition.end())
        found = m_transposition.find(0);
    return found == m_transposition.end() ? 0 : found->second;
}

int PartReader::writtenPitch(pugi::xml_node pitch) const {
    static const std::map<std::string, int> steps = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5},
                                                     {"G", 7}, {"A", 9}, {"B", 11}};
    const std::string step = childText(pitch, "step");
    const auto found = steps.find(step);
    if (found == steps.end())
        fail("a note has the step \"" + clipped(step) + "\", not one of A to G");
    if (!pitch.child("octave"))
        fail("a note has no <octave>");
    const int octave = wholeNumber(pitch.child("octave"), "octave", 0, 9);
    int alter = 0;
    if (const pugi::xml_node node = pitch.child("alter")) {
        // Microtones are heard as the nearest semitone.
        const Rational value = number(node, "alter");
        if (value < Rational(-12) || value > Rational(12))
            fail("<alter> " + value.decimal() + " is more than an octave");
        alter = static_cast<int>(std::lround(value.toDouble()));
    }
    return 12 * (octave + 1) + found->second + alter;
}

void PartReader::readTies(pugi::xml_node note, bool& start, bool& stop) const {
    start = false;
    stop = false;
    // <tie> is the sound and <tied> the drawing; files that write only one of them are common.
    for (pugi::xml_node tie : note.children("tie")) {
        const std::string type = tie.attribute("type").value();
        start = start || type == "start";
        stop = stop || type == "stop";
    }
    for (pugi::xml_node notations : note.children("notations")) {
        for (pugi::xml_node tied : notations.children("tied")) {
            const std::string type = tied.attribute("type").value();
            start = start || type == "start" || type == "continue";
            stop = stop || type == "stop" || type == "continue";
        }
    }
}

// Files write a chord note's <duration> carelessly (a dotted half given two thirds of its
// length, a tuplet's notes without their ratio) while its written value is right, and a chord
// note that outlasts its chord would sound on into the next beat. So it lasts as the chord's
// first note does, unless its own written value says otherwise: then that value, scaled by its
// tuplet, is its length.
Rational PartReader::chordNoteLength(pugi::xml_node note) const {
    const std::string type = childText(note, "type");
    if (type.empty() || (type == lineOf(m_chordType.c_str()) && dotsOf(note) == m_chordDots))
        return m_chordLength;
    Rational value = noteValue(type);
    if (value == Rational(0))
        return duration(note);
    Rational dotted = value;
    for (std::size_t d = 0; d < dotsOf(note) && d < 8; ++d) {
        value = value / Rational(2);
        dotted += value;
    }
    if (const pugi::xml_node ratio = note.child("time-modification")) {
        // A ratio that cannot be read leaves the note's own <duration> the better guess.
        Rational actual;
        Rational normal;
        if (!Rational::fromDecimal(childText(ratio, "actual-notes"), actual) ||
            !Rational::fromDecimal(childText(ratio, "normal-notes"), normal) ||
            actual <= Rational(0) || normal <= Rational(0))
            return duration(note);
        dotted = dotted * normal / actual;
    }
    return dotted;
}

void PartReader::keep(const PlacedNote& note, std::vector<PlacedNote>& notes) const {
    if (notes.size() >= kMaxScoreNotes)
        fail("the score has more than " + std::to_string(kMaxScoreNotes) + " notes");
    notes.push_back(note);
}

int PartReader::soundingPitch(pugi::xml_node note, pugi::xml_node pitch) const {
    const int staff = note.child("staff") ? wholeNumber(note.child("staff"), "staff", 1, 99) : 1;
    return writtenPitch(pitch) + transposition(staff);
}

void PartReader::readGraceNote(pugi::xml_node note) {
    // A grace note without a pitch was never read, and is still passed over.
    const pugi::xml_node pitch = note.child("pitch");
    if (m_reading.graceNotes != GraceNotes::Included || !pitch || has(note, "cue"))
        return;
    m_graceNotes.push_back({voiceOf(note), soundingPitch(note, pitch)});
}

void PartReader::placeGraceNotes(const std::string& voice, const Rational& onset,
                                 const Rational& length, std::vector<PlacedNote>& notes) {
    const Rational graceLength = std::min(length, kGraceNoteLength);
    auto led = std::stable_partition(m_graceNotes.begin(), m_graceNotes.end(),
                                     [&voice](const GraceNote& g) { return g.voice != voice; });
    for (auto grace = led; grace != m_graceNotes.end(); ++grace) {
        if (graceLength > Rational(0))
            keep({m_measure, onset, graceLength, grace->pitch, false, false}, notes);
    }
    m_graceNotes.erase(led, m_graceNotes.end());
}

void PartReader::readNote(pugi::xml_node note, std::vector<PlacedNote>& notes) {
    // Grace notes take no time of their own: left out, or waiting for the note they lead to.
    if (has(note, "grace")) {
        readGraceNote(note);
        return;
    }
    Rational length;
    Rational onset = m_cursor;
    if (has(note, "chord") && m_haveLastOnset) {
        // A chord note leaves the position where the note it joins put it, so a longer one
        // sounds on past the measure's end without moving that end.
        duration(note);
        length = chordNoteLength(note);
        onset = m_lastOnset;
    } else {
        length = duration(note);
        m_lastOnset = m_cursor;
        m_haveLastOnset = true;
        m_chordLength = length;
        // As written: most notes begin no chord, and a short name is kept without allocating.
        m_chordType = note.child_value("type");
        m_chordDots = dotsOf(note);
        m_cursor += length;
        m_reach = std::max(m_reach, m_cursor);
        if (!m_graceNotes.empty())
            placeGraceNotes(voiceOf(note), onset, length, notes);
    }

    // A cue note shows another part's line and is not played; it still takes its time.
    if (has(note, "rest") || has(note, "unpitched") || has(note, "cue"))
        return;
    const pugi::xml_node pitch = note.child("pitch");
    if (!pitch)
        fail("a note has no <pitch>, <unpitched> or <rest>");
    const int sounding = soundingPitch(note, pitch);
    if (length == Rational(0))
        return;
    PlacedNote placed{m_measure, onset, length, sounding, false, false};
    readTies(note, placed.tieStart, placed.tieStop);
    keep(placed, notes);
}

void PlacedParts::addMeasure(pugi::xml_node measure) {
    if (numbers.size() == kMaxScoreMeasures)
        tooManyMeasures();
    numbers.push_back(measureNumber(measure, numbers.size()));
    lengths.emplace_back();
}

void PlacedParts::readMeasure(PartReader& reader, pugi::xml_node measure, std::size_t m,
                              std::size_t part) {
    lengths[m] = std::max(lengths[m], reader.readMeasure(measure, m, numbers[m], notes[part]));
}

void PlacedParts::count(std::size_t notesOfPart) {
    noteCount += notesOfPart;
    if (noteCount > kMaxScoreNotes)
        throw ScoreProblem("the score has more than " + std::to_string(kMaxScoreNotes) + " notes");
}

Score placeNotes(MeasuresRead& read) {
    PlacedParts& parts = read.parts;
    Score score;
    score.title = std::move(read.title);
    score.composer = std::move(read.composer);
    Rational start;
    for (std::size_t m = 0; m < parts.numbers.size(); ++m) {
        // Reports repeat a measure's number on every row and pad every row to the widest, so a
        // number longer than any score writes is cut as error messages cut what they quote.
        score.measures.push_back(
            {clipped(parts.numbers[m], kMaxMeasureNumberBytes), start, start + parts.lengths[m]});
        start = score.measures.back().end;
    }

    std::vector<WrittenNote> written;
    written.reserve(parts.noteCount);
    for (std::size_t p = 0; p < parts.notes.size(); ++p) {
        for (const PlacedNote& note : parts.notes[p]) {
            const ScoreMeasure& measure = score.measures[note.measure];
            const Rational onset = measure.start + note.onset;
            written.push_back(WrittenNote{
                {onset, onset + note.length, note.pitch, static_cast<std::uint32_t>(note.measure)},
                p,
                note.tieStart,
                note.tieStop});
        }
        // Placed, the part's notes are not needed again.
        std::vector<PlacedNote>().swap(parts.notes[p]);
    }
    score.notes = joinTies(std::move(written));
    // A chord note can sound past where its measure ends: in the last measure it is cut at the
    // end of the score (and left out if it begins there), and one that joins a note without
    // duration at the end of a measure belongs to the next measure, where it sounds.
    if (!score.measures.empty()) {
        const Rational end = score.measures.back().end;
        for (ScoreNote& note : score.notes) {
            note.end = std::min(note.end, end);
            if (note.onset < note.end)
                note.measure = measureIndexAt(score.measures, note.onset);
        }
        score.notes.erase(
            std::remove_if(score.notes.begin(), score.notes.end(),
                           [](const ScoreNote& note) { return !(note.onset < note.end); }),
            score.notes.end());
    }
    sortNotes(score.notes);
    return score;
}
