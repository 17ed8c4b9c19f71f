// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/musicxml_reader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "score/score_problem.h"
#include "score/score_text.h"
#include "score/tied_notes.h"

namespace {

struct Part {
    std::string label;
    // The part's measures in order, each with its place among the measures of the score. A
    // part need not appear in every measure of a timewise score.
    std::vector<std::pair<std::size_t, pugi::xml_node>> measures;
};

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
std::string lineOf(const char* text) {
    return asUtf8(oneLine(text));
}

std::string childText(pugi::xml_node node, const char* name) {
    return lineOf(node.child_value(name));
}

bool has(pugi::xml_node node, const char* child) {
    return !node.child(child).empty();
}

std::string partLabel(const std::string& id, const std::string& name, std::size_t position) {
    if (!name.empty())
        return "part \"" + clipped(name) + "\"";
    if (!lineOf(id.c_str()).empty())
        return "part " + clipped(lineOf(id.c_str()));
    return "part " + std::to_string(position + 1);
}

class PartReader {
public:
    explicit PartReader(std::string label) : m_label(std::move(label)) {}

    // Reads one measure's notes into `notes`; returns the farthest the position gets in the
    // measure (notes, rests and forwards move it on, chord notes do not), its length in this part.
    Rational readMeasure(pugi::xml_node measure, std::size_t index, const std::string& number,
                         std::vector<PlacedNote>& notes) {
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

private:
    [[noreturn]] void fail(const std::string& what) const {
        // Made only here: a part's name may be long and its measures many.
        throw ScoreProblem("measure " + clipped(*m_number) + " of " + m_label + ": " + what);
    }

    Rational number(pugi::xml_node node, const char* element) const {
        const std::string text = lineOf(node.child_value());
        Rational value;
        if (!Rational::fromDecimal(text, value))
            fail("<" + std::string(element) + "> holds \"" + clipped(text) + "\", not a number");
        return value;
    }

    int wholeNumber(pugi::xml_node node, const char* element, int lowest, int highest) const {
        const Rational value = number(node, element);
        if (value.denominator() != 1 || value < Rational(lowest) || value > Rational(highest))
            fail("<" + std::string(element) + "> " + value.decimal() +
                 " is not a whole number from " + std::to_string(lowest) + " to " +
                 std::to_string(highest));
        return static_cast<int>(value.numerator());
    }

    // In quarter notes.
    Rational duration(pugi::xml_node element) const {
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

    void readAttributes(pugi::xml_node attributes) {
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

    int transposition(int staff) const {
        auto found = m_transposition.find(staff);
        if (found == m_transposition.end())
            found = m_transposition.find(0);
        return found == m_transposition.end() ? 0 : found->second;
    }

    int writtenPitch(pugi::xml_node pitch) const {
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

    void readTies(pugi::xml_node note, bool& start, bool& stop) const {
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

    void readNote(pugi::xml_node note, std::vector<PlacedNote>& notes) {
        // Grace notes take no time of their own and are left out with it.
        if (has(note, "grace"))
            return;
        const Rational length = duration(note);
        Rational onset = m_cursor;
        if (has(note, "chord") && m_haveLastOnset) {
            // A chord note leaves the position where the note it joins put it, so a longer one
            // sounds on past the measure's end without moving that end.
            onset = m_lastOnset;
        } else {
            m_lastOnset = m_cursor;
            m_haveLastOnset = true;
            m_cursor += length;
            m_reach = std::max(m_reach, m_cursor);
        }

        // A cue note shows another part's line and is not played; it still takes its time.
        if (has(note, "rest") || has(note, "unpitched") || has(note, "cue"))
            return;
        const pugi::xml_node pitch = note.child("pitch");
        if (!pitch)
            fail("a note has no <pitch>, <unpitched> or <rest>");
        const int staff =
            note.child("staff") ? wholeNumber(note.child("staff"), "staff", 1, 99) : 1;
        const int sounding = writtenPitch(pitch) + transposition(staff);
        if (length == Rational(0))
            return;
        if (notes.size() >= kMaxScoreNotes)
            fail("the score has more than " + std::to_string(kMaxScoreNotes) + " notes");
        PlacedNote placed{m_measure, onset, length, sounding, false, false};
        readTies(note, placed.tieStart, placed.tieStop);
        notes.push_back(placed);
    }

    std::string m_label;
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
};

pugi::xml_node parseRoot(pugi::xml_document& document, const std::string& text) {
    // A leaf element's text kept in the element itself rather than in a node of its own: most
    // of a score's elements are leaves (<step>, <octave>, <duration>), so the tree takes about
    // half the memory. child_value() reads either form.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_embed_pcdata);
    if (!parsed) {
        throw ScoreProblem("not readable as XML (" + std::string(parsed.description()) +
                           " at byte " + std::to_string(parsed.offset) + ")");
    }
    const pugi::xml_node root = document.document_element();
    const std::string kind = root.name();
    if (kind != "score-partwise" && kind != "score-timewise")
        throw ScoreProblem("not a MusicXML score (the document is <" +
                           clipped(lineOf(kind.c_str())) + ">)");
    return root;
}

std::map<std::string, std::string> partNames(pugi::xml_node root) {
    std::map<std::string, std::string> names;
    for (pugi::xml_node part : root.child("part-list").children("score-part"))
        names[part.attribute("id").value()] = childText(part, "part-name");
    return names;
}

[[noreturn]] void tooManyMeasures() {
    throw ScoreProblem("the score has more than " + std::to_string(kMaxScoreMeasures) +
                       " measures");
}

// The parts with their measures lined up by position, and each measure's number as written.
std::vector<Part> collectParts(pugi::xml_node root, std::vector<std::string>& numbers) {
    const std::map<std::string, std::string> names = partNames(root);
    auto label = [&names](const std::string& id, std::size_t position) {
        const auto found = names.find(id);
        return partLabel(id, found == names.end() ? std::string() : found->second, position);
    };
    std::vector<Part> parts;
    if (std::string(root.name()) == "score-partwise") {
        for (pugi::xml_node partNode : root.children("part")) {
            Part part{label(partNode.attribute("id").value(), parts.size()), {}};
            for (pugi::xml_node measure : partNode.children("measure")) {
                if (part.measures.size() == numbers.size()) {
                    if (numbers.size() == kMaxScoreMeasures)
                        tooManyMeasures();
                    numbers.push_back(lineOf(measure.attribute("number").value()));
                }
                part.measures.emplace_back(part.measures.size(), measure);
            }
            parts.push_back(std::move(part));
        }
        return parts;
    }
    std::map<std::string, std::size_t> byId;
    for (pugi::xml_node measure : root.children("measure")) {
        if (numbers.size() == kMaxScoreMeasures)
            tooManyMeasures();
        numbers.push_back(lineOf(measure.attribute("number").value()));
        for (pugi::xml_node partNode : measure.children("part")) {
            const std::string id = partNode.attribute("id").value();
            auto found = byId.find(id);
            if (found == byId.end()) {
                found = byId.emplace(id, parts.size()).first;
                parts.push_back(Part{label(id, parts.size()), {}});
            }
            auto& measures = parts[found->second].measures;
            // A part written twice in one measure counts once, as its later form.
            if (!measures.empty() && measures.back().first == numbers.size() - 1)
                measures.back().second = partNode;
            else
                measures.emplace_back(numbers.size() - 1, partNode);
        }
    }
    return parts;
}

std::string title(pugi::xml_node root) {
    const std::string work = childText(root.child("work"), "work-title");
    const std::string movement = childText(root, "movement-title");
    if (work.empty() || movement == work)
        return movement.empty() ? work : movement;
    return movement.empty() ? work : work + ", " + movement;
}

std::string composer(pugi::xml_node root) {
    std::string names;
    for (pugi::xml_node creator : root.child("identification").children("creator")) {
        const std::string name = lineOf(creator.child_value());
        if (std::string(creator.attribute("type").value()) != "composer" || name.empty())
            continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

Score readScoreDocument(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_node root = parseRoot(document, text);

    Score score;
    score.title = title(root);
    score.composer = composer(root);

    std::vector<std::string> numbers;
    const std::vector<Part> parts = collectParts(root, numbers);
    for (std::size_t m = 0; m < numbers.size(); ++m) {
        if (numbers[m].empty())
            numbers[m] = std::to_string(m + 1);
    }

    // Parts line up measure by measure; a measure lasts as long as its longest part, so a part
    // that leaves the end of a measure unwritten does not pull the later measures early.
    std::vector<Rational> lengths(numbers.size());
    std::vector<std::vector<PlacedNote>> placed(parts.size());
    std::size_t noteCount = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartReader reader(parts[p].label);
        for (const auto& [m, measure] : parts[p].measures) {
            lengths[m] =
                std::max(lengths[m], reader.readMeasure(measure, m, numbers[m], placed[p]));
        }
        noteCount += placed[p].size();
        if (noteCount > kMaxScoreNotes)
            throw ScoreProblem("the score has more than " + std::to_string(kMaxScoreNotes) +
                               " notes");
    }

    // Every note is read: the tree, the largest thing held, goes before the notes are joined.
    document.reset();

    Rational start;
    for (std::size_t m = 0; m < numbers.size(); ++m) {
        // Reports repeat a measure's number on every row and pad every row to the widest, so a
        // number longer than any score writes is cut as error messages cut what they quote.
        score.measures.push_back(
            {clipped(numbers[m], kMaxMeasureNumberBytes), start, start + lengths[m]});
        start = score.measures.back().end;
    }

    std::vector<WrittenNote> written;
    written.reserve(noteCount);
    for (std::size_t p = 0; p < placed.size(); ++p) {
        for (const PlacedNote& note : placed[p]) {
            const ScoreMeasure& measure = score.measures[note.measure];
            const Rational onset = measure.start + note.onset;
            written.push_back(WrittenNote{{onset, onset + note.length, note.pitch, measure.number},
                                          p,
                                          note.tieStart,
                                          note.tieStop});
        }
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
                note.measure = measureAt(score.measures, note.onset)->number;
        }
        score.notes.erase(
            std::remove_if(score.notes.begin(), score.notes.end(),
                           [](const ScoreNote& note) { return !(note.onset < note.end); }),
            score.notes.end());
    }
    sortNotes(score.notes);
    return score;
}

}  // namespace

Score readMusicXml(const std::string& text, const std::string& name) {
    return readNamed(name, [&text] { return readScoreDocument(text); });
}
