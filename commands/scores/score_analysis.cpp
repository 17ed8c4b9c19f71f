// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_analysis.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "commands/report/json_report.h"
#include "model/notation.h"

Segmentation segmentationOf(const CommandInfo& info) {
    const std::string word = info.cli.choice;
    if (word == "onsets")
        return Segmentation::Onsets;
    if (word == "measures")
        return Segmentation::Measures;
    throw std::invalid_argument("segmentationOf: not a score command");
}

ScoreAnalysis analyseSegments(const std::string& path, const Score& score,
                              const std::vector<Segment>& segments) {
    ScoreAnalysis analysis;
    analysis.file = asUtf8(path);
    analysis.title = score.title;
    analysis.composer = score.composer;
    analysis.sonorities.reserve(segments.size());
    // Keyed by the class's place in Forte's order, so equal counts keep that order.
    std::map<std::size_t, SetClassTally> tallies;
    for (const Segment& segment : segments) {
        const PitchMask mask = segment.pitchClasses;
        Sonority sonority{segment.measure, segment.offset, mask, forteNormalOrder(mask),
                          identifySetClass(mask)};
        const SetClass* setClass = sonority.identity.setClass;
        ++tallies.try_emplace(setClass->index, SetClassTally{setClass, 0}).first->second.count;
        analysis.sonorities.push_back(std::move(sonority));
    }
    for (const auto& entry : tallies)
        analysis.tallies.push_back(entry.second);
    std::stable_sort(
        analysis.tallies.begin(), analysis.tallies.end(),
        [](const SetClassTally& a, const SetClassTally& b) { return a.count > b.count; });
    return analysis;
}

const SonorityText& SonorityTexts::of(PitchMask mask) {
    std::unique_ptr<SonorityText>& text = m_byMask[mask.bits()];
    if (!text) {
        std::vector<unsigned int> pcs = mask.pitchClasses();
        std::string json;
        appendJsonNumbers(json, pcs);
        text.reset(new SonorityText{identifySetClass(mask), mask.print(),
                                    compactText(forteNormalOrder(mask)), std::move(json)});
    }
    return *text;
}

void readScoreSegments(const std::string& path, Segmentation by, ScoreSegments& out) {
    {
        const Score score = readScore(path);
        out.segments = segmentScore(score, by);
        out.title = score.title;
        out.composer = score.composer;
    }
    out.file = asUtf8(path);
    // Keyed by the class's place in Forte's order, so equal counts keep that order.
    std::map<std::size_t, SetClassTally> tallies;
    for (const Segment& segment : out.segments) {
        const SetClass* setClass = out.texts.of(segment.pitchClasses).identity.setClass;
        ++tallies.try_emplace(setClass->index, SetClassTally{setClass, 0}).first->second.count;
    }
    for (const auto& entry : tallies)
        out.tallies.push_back(entry.second);
    std::stable_sort(
        out.tallies.begin(), out.tallies.end(),
        [](const SetClassTally& a, const SetClassTally& b) { return a.count > b.count; });
}
