// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_annotation.h"

#include <cctype>

namespace {

// The catalogue tells the forms of some classes apart by ".1" and ".2" after a name ("Rite
// chord.2, Tritone-fourth.1"), which is no part of what the set is called: under the music the
// names stand alone. A set without a name is labelled by its Tn-type rather than left bare.
std::string nameLabel(const SonorityText& sonority) {
    if (!sonority.identity.commonName)
        return sonority.identity.tnTypeName;
    const std::string& name = *sonority.identity.commonName;
    std::string label;
    for (std::size_t i = 0; i < name.size(); ++i) {
        std::size_t end = i + 1;
        while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])))
            ++end;
        const bool suffix =
            name[i] == '.' && end > i + 1 &&
            (end == name.size() || !std::isalnum(static_cast<unsigned char>(name[end])));
        if (suffix)
            i = end - 1;
        else
            label += name[i];
    }
    return label;
}

}  // namespace

const std::vector<SonorityLabelWord>& sonorityLabelWords() {
    static const std::vector<SonorityLabelWord> words = {
        {SonorityLabel::TnType, "tn-type",
         [](const SonorityText& s) { return s.identity.tnTypeName; }},
        {SonorityLabel::ForteName, "forte",
         [](const SonorityText& s) { return s.identity.setClass->name; }},
        {SonorityLabel::PitchClasses, "pcs", [](const SonorityText& s) { return s.pitchClasses; }},
        {SonorityLabel::CommonName, "name", nameLabel},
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
