// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_analysis.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "commands/report/json_report.h"
#include "model/notation.h"

Segmentation segmentationOf(const CommandInfo& info) {
    // Only the row words "onsets" and "measures" have a segmentation; a score row with any other
    // word reaches the throw.
    const std::string word = info.cli.choice;
    if (word == "onsets")
        return Segmentation::Onsets;
    if (word == "measures")
        return Segmentation::Measures;
    throw std::invalid_argument("segmentationOf: not a score command");
}

std::string offsetNumber(const Rational& offset) {
    // A whole number of quarters is written as an integer, so 8/1 gives "8". Any other time goes
    // through the JSON number writer, so 3/2 comes out as 1.5.
    if (offset.denominator() == 1)
        return std::to_string(offset.numerator());
    return jsonText(JsonObject(offset.toDouble()));
}

void cutScoreSegments(const Score& score, const std::string& path, Segmentation by,
                      ScoreSegments& out) {
    out.segments = segmentScore(score, by);
    out.title = score.title;
    out.composer = score.composer;
    out.file = asUtf8(path);
    // Keyed by the class's place in Forte's order, so equal counts keep that order.
    std::map<std::size_t, SetClassTally> tallies;
    for (const Segment& segment : out.segments) {
        const SetClass* setClass = out.texts.of(segment.pitchClasses).identity.setClass;
        // try_emplace adds a tally at zero only for a class's first segment, and the increment
        // then counts that segment. Asking out.texts here also fills the cache that the reports
        // read later.
        ++tallies.try_emplace(setClass->index, SetClassTally{setClass, 0}).first->second.count;
    }
    for (const auto& entry : tallies)
        out.tallies.push_back(entry.second);
    // Counts are sorted high to low, and stable_sort keeps the map's index order among equal
    // counts. Indices 2, 7 and 9 with counts 4, 9 and 4 come out as 7, 2, 9.
    std::stable_sort(
        out.tallies.begin(), out.tallies.end(),
        [](const SetClassTally& a, const SetClassTally& b) { return a.count > b.count; });
}

const SonorityText& SonorityTexts::of(PitchMask mask) {
    // There is one slot per 12-bit mask, null until first asked for. The vector is never resized
    // and each text lives on the heap, so the returned references stay valid for the cache's life.
    std::unique_ptr<SonorityText>& text = m_byMask[mask.bits()];
    if (!text) {
        const PcSequence pcs = PcSequence::ascending(mask);
        std::string json;
        appendJsonNumbers(json, pcs);
        const PcSequence normalOrder = forteNormalOrder(mask);
        text.reset(new SonorityText{identifySetClass(mask), mask.print(), normalOrder.text(),
                                    std::move(json), pcs, normalOrder});
    }
    return *text;
}
