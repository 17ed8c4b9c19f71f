// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/annotated_score.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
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
    // The staff of a note that takes time and begins there; 0 for no such note.
    int noteStaff;
};

// A part's measure as the annotation sees it.
struct MeasurePlaces {
    std::vector<Place> places;
    // Where a label that no place reaches goes, with a <backup> and a <forward> around it: after
    // the music, before the barlines that end the measure.
    Place tail;
    // A voice no note of the measure is in, for the <forward> that returns from the label.
    int freeVoice = 1;
};

// Follows a part through its measures as the reader moves its position: a note moves it by its
// duration unless it joins the chord of the note before, a grace note not at all, <backup> and
// <forward> by theirs.
class PartWalk {
public:
    MeasurePlaces places(pugi::xml_node measure) {
        MeasurePlaces found;
        Rational position;
        bool haveNote = false;
        std::set<int> voices;
        for (pugi::xml_node element : measure.children()) {
            const std::string kind = element.name();
            const bool grace = kind == "note" && element.child("grace");
            const bool chord = kind == "note" && !grace && element.child("chord") && haveNote;
            if (kind == "note") {
                const std::string voice = oneLine(element.child_value("voice"));
                voices.insert(voice.empty() ? 1 : std::atoi(voice.c_str()));
            }
            // A direction between a note and its chord's other notes would split the chord.
            if (!chord) {
                const bool takesTime = kind == "note" && !grace;
                found.places.push_back(
                    {element, position, m_divisions,
                     takesTime ? std::max(1, element.child("staff").text().as_int(1)) : 0});
            }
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
        found.places.push_back({pugi::xml_node(), position, m_divisions, 0});
        // The barlines at the end stay last.
        std::size_t tail = found.places.size() - 1;
        while (tail > 0 && std::string(found.places[tail - 1].element.name()) == "barline")
            --tail;
        found.tail = found.places[tail];
        while (voices.count(found.freeVoice) != 0)
            ++found.freeVoice;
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

// The place the part's position reaches exactly at `time`: before a note of `staff` beginning
// there, else before any note beginning there, else any; null when the position never is there.
const Place* exactPlace(const std::vector<Place>& places, const Rational& time, int staff) {
    const Place* best = nullptr;
    auto rank = [staff](const Place& place) {
        return place.noteStaff == staff ? 2 : place.noteStaff > 0 ? 1 : 0;
    };
    for (const Place& place : places) {
        if (place.time == time && (!best || rank(place) > rank(*best)))
            best = &place;
    }
    return best;
}

// The place the position reaches latest without passing `time`; the first when every one lies
// after it.
const Place& earlierPlace(const std::vector<Place>& places, const Rational& time) {
    const Place* best = nullptr;
    for (const Place& place : places) {
        if (place.time <= time && (!best || place.time > best->time))
            best = &place;
    }
    return best ? *best : places.front();
}

// A length in divisions as MusicXML writes it: a whole number, or, where the part's divisions
// could not be made fine enough (see refineDivisions), a decimal cut (never rounded up) to six
// places, so that a <backup> cannot go back past the measure's start.
std::string divisionsText(const Rational& value) {
    // Wide enough that no time a score holds overflows on its way to millionths.
    const __int128 millionths =
        static_cast<__int128>(value.numerator()) * 1000000 / value.denominator();
    std::string text = std::to_string(static_cast<long long>(millionths / 1000000));
    std::string fraction = std::to_string(static_cast<long long>(millionths % 1000000 + 1000000));
    fraction.erase(0, 1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? text : text + "." + fraction;
}

// Tonfeld's own labels carry an id of this form, so that annotating an annotated score replaces
// them rather than adding a second set.
const char kLabelIdPrefix[] = "tonfeld-label-";

bool isOurLabel(pugi::xml_node direction) {
    return std::string(direction.name()) == "direction" &&
           std::string(direction.attribute("id").value()).rfind(kLabelIdPrefix, 0) == 0;
}

class LabelWriter {
public:
    explicit LabelWriter(pugi::xml_node root) {
        // Ids are unique in a document: ours are numbered past any the file already uses.
        for (pugi::xpath_node found : root.select_nodes("//*[@id]"))
            m_usedIds.insert(found.node().attribute("id").value());
    }

    pugi::xml_node direction(pugi::xml_node parent, pugi::xml_node before, const std::string& text,
                             int staff) {
        pugi::xml_node direction = before ? parent.insert_child_before("direction", before)
                                          : parent.append_child("direction");
        direction.append_attribute("placement") = "below";
        std::string id;
        do
            id = kLabelIdPrefix + std::to_string(++m_count);
        while (m_usedIds.count(id) != 0);
        direction.append_attribute("id") = id.c_str();
        direction.append_child("direction-type").append_child("words").text() = text.c_str();
        if (staff > 1)
            direction.append_child("staff").text() = staff;
        return direction;
    }

private:
    std::set<std::string> m_usedIds;
    int m_count = 0;
};

// A part's measure as the walk found it, before any label moved anything.
struct WalkedMeasure {
    pugi::xml_node node;
    MeasurePlaces places;
    int staves;
    std::size_t part;
};

// Where a label goes: before the element of `exact`, where the part's position reaches its time,
// or else (`exact` null) between a <backup> of `back` divisions from the end of the measure and a
// <forward> back, in a voice of its own. Notation programs place words by the position they
// stand at and pass over an <offset>.
struct LabelPlan {
    const WalkedMeasure* measure;
    const Place* exact;
    Rational back;
    const std::string* text;
};

// How the label at `time` can go into `measure`; nothing when no place there reaches it and the
// part ends before it (another part, which reaches it, takes the label) or names no divisions to
// move by.
std::optional<LabelPlan> planLabel(const WalkedMeasure& measure, const Rational& time,
                                   const std::string& text) {
    if (const Place* place = exactPlace(measure.places.places, time, measure.staves))
        return LabelPlan{&measure, place, Rational(), &text};
    const Place& tail = measure.places.tail;
    if (!(tail.divisions > Rational(0)) || !(time < tail.time))
        return std::nullopt;
    return LabelPlan{&measure, nullptr, (tail.time - time) * tail.divisions, &text};
}

void writeLabel(LabelWriter& writer, const LabelPlan& plan, std::int64_t refined) {
    const WalkedMeasure& walked = *plan.measure;
    pugi::xml_node measure = walked.node;
    if (plan.exact) {
        writer.direction(measure, plan.exact->element, *plan.text, walked.staves);
        return;
    }
    const std::string length = divisionsText(plan.back * Rational(refined));
    const pugi::xml_node tail = walked.places.tail.element;
    auto insert = [&](const char* name) {
        return tail ? measure.insert_child_before(name, tail) : measure.append_child(name);
    };
    insert("backup").append_child("duration").text() = length.c_str();
    writer.direction(measure, tail, *plan.text, walked.staves);
    // Back where the backup began, so the part's position and length are as they were.
    pugi::xml_node forward = insert("forward");
    forward.append_child("duration").text() = length.c_str();
    forward.append_child("voice").text() = walked.places.freeVoice;
    if (walked.staves > 1)
        forward.append_child("staff").text() = walked.staves;
}

// Notation programs read a <duration> as a whole number of divisions. A backup to a label that
// falls between the part's divisions (a triplet in a part above a bass counted in halves) needs
// finer ones: the part's divisions and every length in them (<duration>, <offset>, a note's
// attack and release) multiplied by `factor`, so that every time stays as it was. False, and
// nothing changed, when a length cannot be multiplied exactly.
bool refineDivisions(const PartMeasures& measures, std::int64_t factor) {
    std::vector<std::pair<pugi::xml_text, std::string>> elements;
    std::vector<std::pair<pugi::xml_attribute, std::string>> attributes;
    auto scaled = [factor](const std::string& text, std::string& out) {
        Rational value;
        if (!Rational::fromDecimal(oneLine(text.c_str()), value))
            return false;
        out = (value * Rational(factor)).decimal();
        return true;
    };
    try {
        for (const PartMeasure& measure : measures) {
            std::string out;
            for (pugi::xpath_node found : measure.node.select_nodes(
                     ".//*[self::divisions or self::duration or self::offset]")) {
                if (scaled(found.node().child_value(), out))
                    elements.emplace_back(found.node().text(), out);
            }
            for (pugi::xpath_node found :
                 measure.node.select_nodes(".//note/@attack | .//note/@release")) {
                if (scaled(found.attribute().value(), out))
                    attributes.emplace_back(found.attribute(), out);
            }
        }
    } catch (const std::overflow_error&) {
        return false;
    }
    for (auto& [text, value] : elements)
        text.set(value.c_str());
    for (auto& [attribute, value] : attributes)
        attribute.set_value(value.c_str());
    return true;
}

// As a last resort, from the nearest earlier place by an <offset>.
void placeLabelByOffset(LabelWriter& writer, const WalkedMeasure& walked, const Rational& time,
                        const std::string& text, std::int64_t refined) {
    const Place& place = earlierPlace(walked.places.places, time);
    pugi::xml_node direction = writer.direction(walked.node, place.element, text, walked.staves);
    if (time != place.time && place.divisions > Rational(0)) {
        const std::string offset =
            divisionsText((time - place.time) * place.divisions * Rational(refined));
        pugi::xml_node node =
            direction.insert_child_after("offset", direction.child("direction-type"));
        node.text() = offset.c_str();
    }
}

// Takes out the labels an earlier annotation wrote, with the <backup> and <forward> around
// each that has them.
void removeOurLabels(pugi::xml_node root) {
    std::vector<pugi::xml_node> ours;
    for (pugi::xpath_node found : root.select_nodes("//direction[@id]")) {
        if (isOurLabel(found.node()))
            ours.push_back(found.node());
    }
    for (pugi::xml_node direction : ours) {
        pugi::xml_node before = direction.previous_sibling();
        pugi::xml_node after = direction.next_sibling();
        // A backup and a forward of one length cancel out: taking them away moves nothing.
        if (std::string(before.name()) == "backup" && std::string(after.name()) == "forward" &&
            oneLine(before.child_value("duration")) == oneLine(after.child_value("duration"))) {
            before.parent().remove_child(before);
            after.parent().remove_child(after);
        }
        direction.parent().remove_child(direction);
    }
}

struct Placed {
    Rational within;  // quarter notes from the start of the measure
    const std::string* text;
};

// Writes the labels into the document; `score` is what the reader made of it.
void insertLabels(pugi::xml_node root, const Score& score, const std::vector<ScoreLabel>& labels) {
    removeOurLabels(root);
    const std::vector<PartMeasures> parts = partMeasures(root);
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

    std::vector<std::map<std::size_t, WalkedMeasure>> walked(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartWalk walk;
        for (const PartMeasure& measure : parts[p]) {
            MeasurePlaces places = walk.places(measure.node);
            if (byMeasure.count(measure.index) != 0)
                walked[p][measure.index] = {measure.node, std::move(places), walk.staves(), p};
        }
    }

    // Every label planned before any is written: a part whose divisions are refined for one is
    // refined once, for all of them.
    std::vector<LabelPlan> plans;
    std::vector<std::pair<const WalkedMeasure*, const Placed*>> byOffset;
    std::vector<std::int64_t> refine(parts.size(), 1);
    constexpr std::int64_t kFinest = 1000000;
    for (const auto& [index, placed] : byMeasure) {
        // Under the lowest staff: the last part that has the measure, or a part above it where
        // that part cannot reach the label's time.
        std::vector<const WalkedMeasure*> candidates;
        for (std::size_t p = parts.size(); p-- > 0;) {
            const auto found = walked[p].find(index);
            if (found != walked[p].end())
                candidates.push_back(&found->second);
        }
        if (candidates.empty())
            continue;
        for (const Placed& label : placed) {
            std::optional<LabelPlan> plan;
            for (const WalkedMeasure* measure : candidates) {
                if ((plan = planLabel(*measure, label.within, *label.text)))
                    break;
            }
            if (!plan) {
                byOffset.emplace_back(candidates.front(), &label);
                continue;
            }
            std::int64_t& factor = refine[plan->measure->part];
            const std::int64_t finer = std::lcm(factor, plan->back.denominator());
            if (!plan->exact && finer <= kFinest)
                factor = finer;
            plans.push_back(*plan);
        }
    }
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (refine[p] > 1 && !refineDivisions(parts[p], refine[p]))
            refine[p] = 1;
    }
    LabelWriter writer(root);
    for (const LabelPlan& plan : plans)
        writeLabel(writer, plan, refine[plan.measure->part]);
    for (const auto& [measure, label] : byOffset)
        placeLabelByOffset(writer, *measure, label->within, *label->text, refine[measure->part]);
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
