// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/annotated_score.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <utility>

#include "score/compressed_musicxml_reader.h"
#include "score/compressed_musicxml_writer.h"
#include "score/musicxml_reader.h"
#include "score/read_score.h"
#include "score/score_problem.h"
#include "score/score_text.h"

namespace {

// The music of one part in one measure: the <measure> of a partwise score, the <part> inside
// the <measure> of a timewise one.
struct PartMeasure {
    std::size_t index;  // among the measures of the score, as the reader counts them
    pugi::xml_node node;
};

using PartMeasures = std::vector<PartMeasure>;

// The parts in score order with their measures, lined up as the reader lines them up.
std::vector<PartMeasures> partMeasures(pugi::xml_node root) {
    std::vector<PartMeasures> parts;
    if (std::string(root.name()) == "score-partwise") {
        for (pugi::xml_node part : root.children("part")) {
            PartMeasures measures;
            for (pugi::xml_node measure : part.children("measure"))
                measures.push_back({measures.size(), measure});
            parts.push_back(std::move(measures));
        }
        return parts;
    }
    std::map<std::string, std::size_t> byId;
    std::size_t index = 0;
    for (pugi::xml_node measure : root.children("measure")) {
        for (pugi::xml_node part : measure.children("part")) {
            const auto found = byId.emplace(part.attribute("id").value(), parts.size()).first;
            if (found->second == parts.size())
                parts.emplace_back();
            PartMeasures& measures = parts[found->second];
            // A part written twice in one measure counts as its later form.
            if (!measures.empty() && measures.back().index == index)
                measures.back().node = part;
            else
                measures.push_back({index, part});
        }
        ++index;
    }
    return parts;
}

// Read as the reader reads it: control characters and white space around it do not count.
Rational numberIn(pugi::xml_node node) {
    Rational value;
    return Rational::fromDecimal(oneLine(node.child_value()), value) ? value : Rational(0);
}

// A place between two elements of a part's measure where a direction may go: before `element`
// (at the end when it is empty), where the part's position is `time` quarter notes into the
// measure and a division is `1 / divisions` of a quarter (0: none named yet).
struct Place {
    pugi::xml_node element;
    Rational time;
    Rational divisions;
    bool beforeNote;  // a note that takes time begins there
};

// Follows a part through its measures as the reader moves its position: a note moves it by its
// duration unless it joins the chord of the note before, a grace note not at all, <backup> and
// <forward> by theirs.
class PartWalk {
public:
    // The places of `measure`, in the order of its elements.
    std::vector<Place> places(pugi::xml_node measure) {
        std::vector<Place> found;
        Rational position;
        bool haveNote = false;
        for (pugi::xml_node element : measure.children()) {
            const std::string kind = element.name();
            const bool grace = kind == "note" && element.child("grace");
            const bool chord = kind == "note" && !grace && element.child("chord") && haveNote;
            // A direction between a note and its chord's other notes would split the chord.
            if (!chord)
                found.push_back({element, position, m_divisions, kind == "note" && !grace});
            if (kind == "attributes") {
                if (const pugi::xml_node divisions = element.child("divisions")) {
                    const Rational value = numberIn(divisions);
                    if (value > Rational(0))
                        m_divisions = value;
                }
                if (const pugi::xml_node staves = element.child("staves"))
                    m_staves = std::max(1, staves.text().as_int(1));
            } else if (kind == "note" && !grace && !chord) {
                haveNote = true;
                position += duration(element);
            } else if (kind == "backup") {
                position -= duration(element);
            } else if (kind == "forward") {
                position += duration(element);
            }
        }
        found.push_back({pugi::xml_node(), position, m_divisions, false});
        return found;
    }

    int staves() const { return m_staves; }

private:
    Rational duration(pugi::xml_node element) const {
        return m_divisions > Rational(0) ? numberIn(element.child("duration")) / m_divisions
                                         : Rational(0);
    }

    Rational m_divisions;
    int m_staves = 1;
};

// Where a label at `time` goes: the place the position reaches latest without passing it,
// before a note beginning there if one does; the first place when every one lies after it.
const Place& placeFor(const std::vector<Place>& places, const Rational& time) {
    const Place* best = nullptr;
    for (const Place& place : places) {
        if (place.time > time)
            continue;
        if (!best || place.time > best->time ||
            (place.time == best->time && !best->beforeNote && place.beforeNote))
            best = &place;
    }
    return best ? *best : places.front();
}

// The number of divisions as MusicXML writes it: a decimal, rounded where the division does
// not end (the offset of words only places them on the page).
std::string divisionsText(const Rational& value) {
    if (value.denominator() == 1)
        return std::to_string(value.numerator());
    std::ostringstream text;
    text.precision(6);
    text << value.toDouble();
    return text.str();
}

void addDirection(pugi::xml_node measure, const Place& place, const Rational& time,
                  const std::string& text, int staff) {
    pugi::xml_node direction = place.element
                                   ? measure.insert_child_before("direction", place.element)
                                   : measure.append_child("direction");
    direction.append_attribute("placement") = "below";
    direction.append_child("direction-type").append_child("words").text() = text.c_str();
    if (time != place.time && place.divisions > Rational(0)) {
        const std::string offset = divisionsText((time - place.time) * place.divisions);
        direction.append_child("offset").text() = offset.c_str();
    }
    if (staff > 1)
        direction.append_child("staff").text() = staff;
}

struct Placed {
    Rational within;  // quarter notes from the start of the measure
    const std::string* text;
};

// Writes the labels into the document; `score` is what the reader made of it.
void insertLabels(pugi::xml_node root, const Score& score, const std::vector<ScoreLabel>& labels) {
    const std::vector<PartMeasures> parts = partMeasures(root);
    // The lowest part that has each measure.
    std::vector<std::size_t> lowest(score.measures.size(), parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (const PartMeasure& measure : parts[p]) {
            if (measure.index < lowest.size())
                lowest[measure.index] = p;
        }
    }
    std::map<std::size_t, std::vector<Placed>> byMeasure;
    for (const ScoreLabel& label : labels) {
        const ScoreMeasure* measure = measureAt(score.measures, label.time);
        if (!measure || label.text.empty())
            continue;
        const std::size_t index = static_cast<std::size_t>(measure - score.measures.data());
        byMeasure[index].push_back({label.time - measure->start, &label.text});
    }
    for (auto& entry : byMeasure) {
        std::stable_sort(entry.second.begin(), entry.second.end(),
                         [](const Placed& a, const Placed& b) { return a.within < b.within; });
    }

    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartWalk walk;
        for (const PartMeasure& measure : parts[p]) {
            const std::vector<Place> places = walk.places(measure.node);
            const auto labelled = byMeasure.find(measure.index);
            if (labelled == byMeasure.end() || lowest[measure.index] != p)
                continue;
            for (const Placed& label : labelled->second) {
                addDirection(measure.node, placeFor(places, label.within), label.within,
                             *label.text, walk.staves());
            }
        }
    }
}

// pugixml writes UTF-8; a declaration that says otherwise would have the file misread.
void declareUtf8(pugi::xml_document& document) {
    pugi::xml_node declaration = document.first_child();
    if (declaration.type() != pugi::node_declaration)
        return;
    pugi::xml_attribute encoding = declaration.attribute("encoding");
    std::string name = encoding.value();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (encoding && name != "UTF-8")
        encoding = "UTF-8";
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

std::string annotatedText(const std::string& text, const std::string& name,
                          const std::vector<ScoreLabel>& labels) {
    // The reader says where each measure starts, and refuses what it cannot read.
    const Score score = readMusicXml(text, name);
    return readNamed(name, [&] {
        pugi::xml_document document;
        // Everything is kept that can be read strictly: the reader passes over a declaration or a
        // document type it cannot make out, and so must the writer, which then writes its own.
        const unsigned full = pugi::parse_full | pugi::parse_ws_pcdata_single;
        const unsigned tries[] = {full, full & ~pugi::parse_declaration,
                                  full & ~(pugi::parse_declaration | pugi::parse_doctype),
                                  pugi::parse_default | pugi::parse_ws_pcdata_single};
        pugi::xml_parse_result parsed;
        for (const unsigned options : tries) {
            parsed = document.load_buffer(text.data(), text.size(), options);
            if (parsed)
                break;
        }
        if (!parsed)
            throw ScoreProblem(std::string("not readable as XML (") + parsed.description() + ")");
        insertLabels(document.document_element(), score, labels);
        declareUtf8(document);
        StringWriter out;
        document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
        return out.text;
    });
}

}  // namespace

std::string annotateScore(const std::string& bytes, const std::string& name,
                          const std::vector<ScoreLabel>& labels, AnnotatedForm form) {
    std::string text;
    switch (scoreFileKind(bytes, name)) {
        case ScoreFileKind::Midi:
            throw ScoreError(name,
                             "a MIDI file has no notation to write labels into; annotating "
                             "needs a MusicXML score (.musicxml, .xml or .mxl)");
        case ScoreFileKind::CompressedMusicXml:
            text = compressedMusicXmlText(bytes, name);
            break;
        case ScoreFileKind::MusicXml:
            text = bytes;
            break;
    }
    std::string annotated = annotatedText(text, name, labels);
    if (form == AnnotatedForm::MusicXml)
        return annotated;
    return readNamed(name, [&annotated] { return compressedMusicXml(annotated); });
}
