// SPDX-License-Identifier: GPL-3.0-or-later
// What the annotated score writes under each segment, by the label chosen.
#include "commands/scores/score_annotation.h"

#include <gtest/gtest.h>

#include "model/pitch_mask.h"

namespace {

// Each character is one hexadecimal pitch class: '0' to '9' give 0 to 9 and lowercase letters from
// 'a' give 10 and up. For example, "04b" gives the mask holding 0, 4 and 11.
PitchMask maskOf(const char* pcs) {
    PitchMask mask;
    for (const char* c = pcs; *c; ++c)
        mask = mask.with(static_cast<unsigned int>(*c <= '9' ? *c - '0' : *c - 'a' + 10));
    return mask;
}

// Each case puts one set under one label. "0124" is checked under three labels, so the catalogue's
// "A" shows only in the Tn-type. "01234" has no common name, so its common-name label is expected
// to fall back to "5-1".
TEST(SonorityLabels, ANameStandsWithoutTheCataloguesSuffixAndANamelessSetGetsItsTnType) {
    const struct {
        const char* pcs;
        SonorityLabel label;
        const char* want;
    } cases[] = {
        {"047", SonorityLabel::CommonName, "Major Chord"},
        {"0124", SonorityLabel::CommonName, "Major-second Tetracluster"},
        {"016", SonorityLabel::CommonName, "Rite chord, Tritone-fourth"},
        {"026", SonorityLabel::CommonName, "Incomplete Dominant-seventh Chord/Italian-sixth"},
        {"0137", SonorityLabel::CommonName, "All-interval Tetrachord"},
        {"01234", SonorityLabel::CommonName, "5-1"},
        {"0124", SonorityLabel::TnType, "4-2A"},
        {"0124", SonorityLabel::ForteName, "4-2"},
        {"047", SonorityLabel::PitchClasses, "047"},
    };
    // One SonorityTexts instance answers every case in turn.
    SonorityTexts texts;
    for (const auto& c : cases)
        EXPECT_EQ(sonorityLabel(texts.of(maskOf(c.pcs)), c.label), c.want) << c.pcs;
}

}  // namespace
