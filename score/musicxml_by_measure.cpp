// SPDX-License-Identifier: GPL-3.0-or-later
#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "score/musicxml_measures.h"
#include "score/musicxml_readings.h"
#include "score/score_problem.h"
#include "score/xml_element_scanner.h"

namespace {

// Parses one element of the score as a document of its own, with the flags the whole document
// is read with (see readMusicXmlDocument).
class ElementParser {
public:
    // load_buffer replaces the document's previous contents, so a returned node is valid only
    // until the next parse; the callers use each node before parsing again.
    pugi::xml_node parse(std::string_view element) {
        const pugi::xml_parse_result parsed = m_document.load_buffer(
            element.data(), element.size(), kMusicXmlParseOptions, pugi::encoding_utf8);
        if (!parsed)
            throw NotPlainXml();
        return m_document.document_element();
    }

    // A start tag, checked as the element it opens with nothing in it.
    pugi::xml_node parseStartTag(std::string_view tag, const std::string& name, bool hasContent) {
        // A start tag with content is closed here so that it parses alone; a self-closing tag
        // already is a whole element.
        std::string element(tag);
        if (hasContent) {
            element += "</";
            element += name;
            element += '>';
        }
        return parse(element);
    }

private:
    pugi::xml_document m_document;
};

// "<name/>" or "<name />": nothing the parser could refuse once the scanner has read the name.
bool plainEmptyElement(std::string_view element, const std::string& name) {
    // Skips the '<' and the name that the scanner has already read.
    std::string_view rest = element.substr(name.size() + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return rest == "/>";
}

class MeasureByMeasureReader {
public:
    MeasureByMeasureReader(XmlElementScanner scan, const ScoreReading& reading)
        : m_scan(std::move(scan)), m_reading(reading) {}

    // The root's start tag is parsed only so the XML parser can refuse a malformed tag; its
    // attributes are not used.
    MeasuresRead read() {
        m_scan.toRoot();
        std::string root;
        std::string_view tag;
        const bool hasContent = m_scan.readStartTag(root, tag);
        m_parser.parseStartTag(tag, root, hasContent);
        // Another document is refused by the whole reading, which says what it is.
        if (root != "score-partwise" && root != "score-timewise")
            throw NotPlainXml();
        const bool partwise = root == "score-partwise";
        // m_header holds a single <header> element collecting copies of the score-level children
        // the title, composer and part names come from.
        m_header.append_child("header");
        while (hasContent && m_scan.nextChild(root)) {
            const std::string name = m_scan.peekName();
            if (partwise && name == "part")
                readPart();
            else if (!partwise && name == "measure")
                readTimewiseMeasure(m_parser.parse(m_scan.skipElement()));
            else
                readOther(name);
        }
        m_scan.toEnd();
        const pugi::xml_node header = m_header.first_child();
        // The title and composer are read from the collected header only after every child has
        // been scanned.
        return MeasuresRead{scoreTitle(header), scoreComposer(header), std::move(m_placed)};
    }

private:
    // The children of the score the title, the composer and the part names come from: the
    // first of each, as the whole document's reading takes them.
    void readOther(const std::string& name) {
        const std::string_view element = m_scan.skipElement();
        if (plainEmptyElement(element, name))
            return;
        const pugi::xml_node node = m_parser.parse(element);
        pugi::xml_node header = m_header.first_child();
        for (const char* kept : {"work", "movement-title", "identification", "part-list"}) {
            if (name == kept && !header.child(kept)) {
                header.append_copy(node);
                if (name == "part-list")
                    m_names = partNames(header);
            }
        }
    }

    void readPart() {
        std::string name;
        std::string_view tag;
        const bool hasContent = m_scan.readStartTag(name, tag);
        const std::string id =
            m_parser.parseStartTag(tag, name, hasContent).attribute("id").value();
        // A part's index is the number of parts read before it.
        PartReader reader(partLabel(m_names, id, m_placed.notes.size()), m_reading);
        m_placed.notes.emplace_back();
        std::size_t m = 0;
        while (hasContent && m_scan.nextChild(name)) {
            const bool isMeasure = m_scan.peekName() == "measure";
            const pugi::xml_node node = m_parser.parse(m_scan.skipElement());
            if (!isMeasure)
                continue;
            // The first part to reach measure m adds it, so later parts reuse that part's
            // measures.
            if (m == m_placed.numbers.size())
                m_placed.addMeasure(node);
            m_placed.readMeasure(reader, node, m, m_placed.notes.size() - 1);
            ++m;
        }
        // Counts the part's notes once it has been read whole.
        m_placed.count(m_placed.notes.back().size());
    }

    void readTimewiseMeasure(pugi::xml_node measure) {
        m_placed.addMeasure(measure);
        const std::size_t m = m_placed.numbers.size() - 1;
        // A part written twice in one measure counts once, as its later form.
        std::vector<std::pair<std::size_t, pugi::xml_node>> parts;
        // A part id gets its reader and note list the first time any measure names it.
        for (pugi::xml_node partNode : measure.children("part")) {
            const std::string id = partNode.attribute("id").value();
            auto found = m_partById.find(id);
            if (found == m_partById.end()) {
                found = m_partById.emplace(id, m_readers.size()).first;
                m_readers.emplace_back(partLabel(m_names, id, m_readers.size()), m_reading);
                m_placed.notes.emplace_back();
            }
            const auto same = std::find_if(parts.begin(), parts.end(), [&](const auto& part) {
                return part.first == found->second;
            });
            if (same == parts.end())
                parts.emplace_back(found->second, partNode);
            else
                same->second = partNode;
        }
        for (const auto& [p, partNode] : parts) {
            const std::size_t before = m_placed.notes[p].size();
            // Only the notes this measure added are counted, from the size before and after.
            m_placed.readMeasure(m_readers[p], partNode, m, p);
            m_placed.count(m_placed.notes[p].size() - before);
        }
    }

    XmlElementScanner m_scan;
    ScoreReading m_reading;
    ElementParser m_parser;
    pugi::xml_document m_header;
    PartNames m_names;
    PlacedParts m_placed;
    // A timewise score's parts, in the order they first appear.
    std::map<std::string, std::size_t> m_partById;
    std::vector<PartReader> m_readers;
};

// Only the listed exceptions give nothing, leaving the whole document's reading to report them;
// any other exception passes to the caller.
std::optional<MeasuresRead> readWith(XmlElementScanner scan, const ScoreReading& reading) {
    try {
        return MeasureByMeasureReader(std::move(scan), reading).read();
    } catch (const NotPlainXml&) {
    } catch (const ScoreProblem&) {
    } catch (const std::overflow_error&) {
    } catch (const std::domain_error&) {
    }
    // The whole document's reading says what is wrong, as it always has.
    return std::nullopt;
}

}  // namespace

std::optional<MeasuresRead> readMeasures(std::string_view text, const ScoreReading& reading) {
    return readWith(XmlElementScanner(text), reading);
}

std::optional<MeasuresRead> readMeasures(XmlTextSource source, const ScoreReading& reading) {
    return readWith(XmlElementScanner(std::move(source)), reading);
}

std::optional<Score> readMusicXmlByMeasure(const std::string& text, const ScoreReading& reading) {
    return scoreOf(readMeasures(text, reading));
}

// Any std::exception from placing the notes gives nothing as well.
std::optional<Score> scoreOf(std::optional<MeasuresRead> read) {
    if (!read)
        return std::nullopt;
    try {
        return placeNotes(*read);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
