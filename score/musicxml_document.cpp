// SPDX-License-Identifier: GPL-3.0-or-later
#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "score/musicxml_measures.h"
#include "score/musicxml_readings.h"
#include "score/score_problem.h"
#include "score/score_text.h"

namespace {

struct Part {
    std::string label;
    // The part's measures in order, each with its place among the measures of the score. A
    // part need not appear in every measure of a timewise score.
    std::vector<std::pair<std::size_t, pugi::xml_node>> measures;
};

pugi::xml_node parseRoot(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kMusicXmlParseOptions);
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

// The parts with their measures lined up by position; each measure is added to `placed`.
std::vector<Part> collectParts(pugi::xml_node root, PlacedParts& placed) {
    const PartNames names = partNames(root);
    std::vector<Part> parts;
    if (std::string(root.name()) == "score-partwise") {
        for (pugi::xml_node partNode : root.children("part")) {
            Part part{partLabel(names, partNode.attribute("id").value(), parts.size()), {}};
            for (pugi::xml_node measure : partNode.children("measure")) {
                if (part.measures.size() == placed.numbers.size())
                    placed.addMeasure(measure);
                part.measures.emplace_back(part.measures.size(), measure);
            }
            parts.push_back(std::move(part));
        }
        return parts;
    }
    std::map<std::string, std::size_t> byId;
    for (pugi::xml_node measure : root.children("measure")) {
        placed.addMeasure(measure);
        const std::size_t m = placed.numbers.size() - 1;
        for (pugi::xml_node partNode : measure.children("part")) {
            const std::string id = partNode.attribute("id").value();
            auto found = byId.find(id);
            if (found == byId.end()) {
                found = byId.emplace(id, parts.size()).first;
                parts.push_back(Part{partLabel(names, id, parts.size()), {}});
            }
            auto& measures = parts[found->second].measures;
            // A part written twice in one measure counts once, as its later form.
            if (!measures.empty() && measures.back().first == m)
                measures.back().second = partNode;
            else
                measures.emplace_back(m, partNode);
        }
    }
    return parts;
}

}  // namespace

Score readMusicXmlDocument(const std::string& text, const ScoreReading& reading) {
    pugi::xml_document document;
    const pugi::xml_node root = parseRoot(document, text);
    MeasuresRead read{scoreTitle(root), scoreComposer(root), {}};
    PlacedParts& placed = read.parts;
    const std::vector<Part> parts = collectParts(root, placed);
    // Parts line up measure by measure; a measure lasts as long as its longest part, so a part
    // that leaves the end of a measure unwritten does not pull the later measures early.
    placed.notes.resize(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartReader reader(parts[p].label, reading);
        for (const auto& [m, measure] : parts[p].measures)
            placed.readMeasure(reader, measure, m, p);
        placed.count(placed.notes[p].size());
    }

    // Every note is read: the tree, the largest thing held, goes before the notes are joined.
    document.reset();
    return placeNotes(read);
}
