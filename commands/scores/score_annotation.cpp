// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_annotation.h"

const std::vector<SonorityLabelWord>& sonorityLabelWords() {
    static const std::vector<SonorityLabelWord> words = {
        {SonorityLabel::TnType, "tn-type",
         [](const SonorityText& s) { return s.identity.tnTypeName; }},
        {SonorityLabel::ForteName, "forte",
         [](const SonorityText& s) { return s.identity.setClass->name; }},
        {SonorityLabel::PitchClasses, "pcs", [](const SonorityText& s) { return s.pitchClasses; }},
        {SonorityLabel::CommonName, "name",
         [](const SonorityText& s) { return s.identity.commonName.value_or(""); }},
    };
    return words;
}

std::string sonorityLabel(const SonorityText& sonority, SonorityLabel label) {
    for (const SonorityLabelWord& word : sonorityLabelWords()) {
        if (word.label == label)
            return word.text(sonority);
    }
    return {};
}

std::string annotatedScore(const std::string& bytes, const std::string& path, ScoreSegments& found,
                           SonorityLabel label, AnnotatedForm form) {
    std::vector<ScoreLabel> labels;
    labels.reserve(found.segments.size());
    for (const Segment& segment : found.segments)
        labels.push_back(
            {segment.offset, sonorityLabel(found.texts.of(segment.pitchClasses), label)});
    return annotateScore(bytes, path, labels, form);
}
