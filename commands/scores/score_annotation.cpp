// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_annotation.h"

const std::vector<SonorityLabelWord>& sonorityLabelWords() {
    static const std::vector<SonorityLabelWord> words = {
        {SonorityLabel::TnType, "tn-type", [](const Sonority& s) { return s.identity.tnTypeName; }},
        {SonorityLabel::ForteName, "forte",
         [](const Sonority& s) { return s.identity.setClass->name; }},
        {SonorityLabel::PitchClasses, "pcs",
         [](const Sonority& s) { return s.pitchClasses.print(); }},
        {SonorityLabel::CommonName, "name",
         [](const Sonority& s) { return s.identity.commonName.value_or(""); }},
    };
    return words;
}

std::string sonorityLabel(const Sonority& sonority, SonorityLabel label) {
    for (const SonorityLabelWord& word : sonorityLabelWords()) {
        if (word.label == label)
            return word.text(sonority);
    }
    return {};
}

std::string annotatedScore(const std::string& bytes, const std::string& path,
                           const ScoreAnalysis& analysis, SonorityLabel label, AnnotatedForm form) {
    std::vector<ScoreLabel> labels;
    labels.reserve(analysis.sonorities.size());
    for (const Sonority& sonority : analysis.sonorities)
        labels.push_back({sonority.offset, sonorityLabel(sonority, label)});
    return annotateScore(bytes, path, labels, form);
}
