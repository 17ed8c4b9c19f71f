// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/annotation_round_trip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "score/compressed_musicxml_reader.h"
#include "score/musicxml_reader.h"
#include "score/read_score.h"
#include "score/score_error.h"
#include "score/segments.h"

namespace {

// As the reader reads a number: control characters count as white space, which may stand
// around it but not inside.
double number(pugi::xml_node node) {
    // Leading and trailing blanks are stripped, and the rest is parsed as an exact decimal. A
    // missing child gives empty text, and empty or unparsable text gives 0. Example: " 2.5\t"
    // gives 2.5.
    const std::string text = node.child_value();
    // Every byte up to space, and DEL, counts as blank; bytes above 0x7f do not.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    Rational value;
    if (first >= last || !Rational::fromDecimal(std::string(first, last), value))
        return 0.0;
    return value.toDouble();
}

// A second reading of how a part moves through a measure, kept plain: in doubles, one element
// at a time.
struct Walker {
    // Divisions carries over from measure to measure, since a <divisions> applies until changed.
    // While it is 0, every length and offset reads as 0.
    double divisions = 0;

    // Positions are in quarter notes: each duration divided by divisions. A grace note takes no
    // time. A <chord> note adds nothing after the first note, because it shares the previous
    // onset. <backup> moves back and <forward> moves on. A direction's words are placed at the
    // measure start plus the current position plus its own <offset>.
    void measure(pugi::xml_node music, double start, std::vector<PlacedWords>& found) {
        double position = 0;
        bool haveNote = false;
        for (pugi::xml_node element : music.children()) {
            const std::string kind = element.name();
            // The length is taken with the divisions in force before this element, so a
            // <divisions> change applies only to the elements after it.
            const double length =
                divisions > 0 ? number(element.child("duration")) / divisions : 0.0;
            if (kind == "attributes" && number(element.child("divisions")) > 0) {
                divisions = number(element.child("divisions"));
            } else if (kind == "note") {
                if (element.child("grace"))
                    continue;
                if (element.child("chord") && haveNote)
                    continue;
                haveNote = true;
                position += length;
            } else if (kind == "backup") {
                position -= length;
            } else if (kind == "forward") {
                position += length;
            } else if (kind == "direction") {
                const double offset =
                    divisions > 0 ? number(element.child("offset")) / divisions : 0.0;
                for (pugi::xml_node type : element.children("direction-type")) {
                    for (pugi::xml_node words : type.children("words"))
                        found.push_back({start + position + offset, words.child_value()});
                }
            }
        }
    }
};

std::string quoted(const PlacedWords& words) {
    return "\"" + words.text + "\" at " + std::to_string(words.time);
}

// Only the title, composer, each note's onset, end, pitch and measure, and each measure's number
// and bounds are compared; other fields may differ.
bool sameScore(const Score& a, const Score& b) {
    if (a.title != b.title || a.composer != b.composer || a.notes.size() != b.notes.size() ||
        a.measures.size() != b.measures.size())
        return false;
    for (std::size_t i = 0; i < a.notes.size(); ++i) {
        const ScoreNote& x = a.notes[i];
        const ScoreNote& y = b.notes[i];
        if (std::tie(x.onset, x.end, x.pitch, x.measure) !=
            std::tie(y.onset, y.end, y.pitch, y.measure))
            return false;
    }
    for (std::size_t i = 0; i < a.measures.size(); ++i) {
        const ScoreMeasure& x = a.measures[i];
        const ScoreMeasure& y = b.measures[i];
        if (std::tie(x.number, x.start, x.end) != std::tie(y.number, y.start, y.end))
            return false;
    }
    return true;
}

void sortWords(std::vector<PlacedWords>& words) {
    std::sort(words.begin(), words.end(), [](const PlacedWords& a, const PlacedWords& b) {
        return std::tie(a.text, a.time) < std::tie(b.text, b.time);
    });
}

std::string musicXmlText(const std::string& bytes, const std::string& name) {
    return scoreFileKind(bytes, name) == ScoreFileKind::CompressedMusicXml
               ? compressedMusicXmlText(bytes, name)
               : bytes;
}

}  // namespace

// The reader runs first so a refused text throws, and so the measure starts come from its
// counting. pugixml then walks the same text a second time. A measure index past the reader's
// measures starts at 0.
std::vector<PlacedWords> placedWords(const std::string& text) {
    const Score score = readMusicXml(text, "words.musicxml");
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    std::vector<PlacedWords> found;
    auto start = [&score](std::size_t index) {
        return index < score.measures.size() ? score.measures[index].start.toDouble() : 0.0;
    };
    // In a partwise score each part has its own Walker, so divisions never leak between parts.
    // Measure indexes count within each part.
    if (std::string(root.name()) == "score-partwise") {
        for (pugi::xml_node part : root.children("part")) {
            Walker walker;
            std::size_t index = 0;
            for (pugi::xml_node measure : part.children("measure"))
                walker.measure(measure, start(index++), found);
        }
        return found;
    }
    // In a timewise score, walkers keyed by part id live across measures and so keep each part's
    // divisions. Parts are walked in order of first appearance within each measure.
    std::map<std::string, Walker> walkers;
    std::size_t index = 0;
    for (pugi::xml_node measure : root.children("measure")) {
        // A part written twice in one measure counts as its later form.
        std::map<std::string, pugi::xml_node> parts;
        std::vector<std::string> order;
        for (pugi::xml_node part : measure.children("part")) {
            const std::string id = part.attribute("id").value();
            if (parts.count(id) == 0)
                order.push_back(id);
            parts[id] = part;
        }
        for (const std::string& id : order)
            walkers[id].measure(parts[id], start(index), found);
        ++index;
    }
    return found;
}

// `before` is a copy, and each matched entry is erased, so duplicates count one for one. Example:
// with "a"@1 twice in `after` and once in `before`, one "a"@1 is added. Times must be equal
// exactly.
std::vector<PlacedWords> addedWords(std::vector<PlacedWords> before,
                                    const std::vector<PlacedWords>& after) {
    std::vector<PlacedWords> added;
    for (const PlacedWords& words : after) {
        const auto old = std::find_if(before.begin(), before.end(), [&](const PlacedWords& w) {
            return w.text == words.text && w.time == words.time;
        });
        if (old == before.end())
            added.push_back(words);
        else
            before.erase(old);
    }
    return added;
}

std::vector<PlacedWords> addedWords(const std::string& before, const std::string& after) {
    return addedWords(placedWords(before), placedWords(after));
}

// First the reader and the annotator must agree on refusing a file. Then every onset gets a label,
// and the annotated score is read back and compared. Finally, the words it gained must be exactly
// the labels.
std::string annotationRoundTripFault(const std::string& bytes, const std::string& name,
                                     AnnotatedForm form) {
    const bool midi = scoreFileKind(bytes, name) == ScoreFileKind::Midi;
    Score score;
    try {
        score = readScoreBytes(bytes, name);
    } catch (const ScoreError& error) {
        try {
            annotateScore(bytes, name, {}, form);
            return "the reader refuses the file but the annotation does not: " +
                   std::string(error.what());
        } catch (const ScoreError& again) {
            // A MIDI file is refused for what it is before it is read.
            if (!midi && std::string(again.what()) != error.what())
                return std::string("refused as \"") + again.what() + "\", read as \"" +
                       error.what() + "\"";
            // Both refused with the same message, or a MIDI file refused for its kind: agreement.
            return {};
        }
    }
    std::vector<ScoreLabel> labels;
    for (const Segment& segment : segmentScore(score, Segmentation::Onsets)) {
        // Texts that need escaping, and characters of several bytes.
        const std::string text = labels.size() % 3 == 1   ? "<&>\"'"
                                 : labels.size() % 3 == 2 ? "é"
                                                          : "";
        labels.push_back({segment.offset, text + std::to_string(labels.size())});
    }
    std::string annotated;
    try {
        annotated = annotateScore(bytes, name, labels, form);
    } catch (const ScoreError& error) {
        // A MIDI file is expected to be refused here, so its refusal is no fault.
        return midi ? std::string() : std::string("annotating fails: ") + error.what();
    }
    if (midi)
        return "a MIDI file is annotated";
    // The name's extension tells the reader which form to expect when reading back.
    const std::string outName = form == AnnotatedForm::MusicXml ? "out.musicxml" : "out.mxl";
    Score back;
    try {
        back = readScoreBytes(annotated, outName);
    } catch (const ScoreError& error) {
        return std::string("the annotated score cannot be read back: ") + error.what();
    }
    if (!sameScore(score, back))
        return "the annotated score reads back to other notes or measures";

    // A compressed score is unpacked first, because placedWords parses MusicXML text.
    std::vector<PlacedWords> added =
        addedWords(musicXmlText(bytes, name), musicXmlText(annotated, outName));
    std::vector<PlacedWords> wanted;
    for (const ScoreLabel& label : labels)
        wanted.push_back({label.time.toDouble(), label.text});
    // Both lists are sorted by text, then time, so the order the annotator wrote the words in does
    // not matter.
    sortWords(added);
    sortWords(wanted);
    if (added.size() != wanted.size())
        return std::to_string(added.size()) + " new words for " + std::to_string(wanted.size()) +
               " labels";
    for (std::size_t i = 0; i < added.size(); ++i) {
        // Times pass through doubles on the read-back side, so they are compared within 1e-3
        // rather than exactly.
        if (added[i].text != wanted[i].text || std::fabs(added[i].time - wanted[i].time) > 1e-3)
            return "words " + quoted(added[i]) + " for the label " + quoted(wanted[i]);
    }
    return {};
}
