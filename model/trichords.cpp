// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/trichords.h"

namespace {

// Pitch classes, Forte name, description; in catalogue order, each row in normal form and
// every "B" row the inversion of the row before it.
const ForteSet::Row kRows[] = {
    {"012", "3-1*", "BACH/Chromatic Trimirror"},
    {"013", "3-2", "Phrygian Trichord"},
    {"023", "3-2B", "Minor Trichord"},
    {"014", "3-3", "Major-minor Trichord.1"},
    {"034", "3-3B", "Major-minor Trichord.2"},
    {"015", "3-4", "Incomplete Major-seventh Chord.1"},
    {"045", "3-4B", "Incomplete Major-seventh Chord.2"},
    {"016", "3-5", "Rite chord.2, Tritone-fourth.1"},
    {"056", "3-5B", "Rite chord.1, Tritone-fourth.2"},
    {"024", "3-6*", "Whole-tone Trichord"},
    {"025", "3-7", "Incomplete Minor-seventh Chord"},
    {"035", "3-7B", "Incomplete Dominant-seventh Chord.2"},
    {"026", "3-8", "Incomplete Dominant-seventh Chord.1/Italian-sixth"},
    {"046", "3-8B", "Incomplete Half-dim-seventh Chord"},
    {"027", "3-9*", "Quartal Trichord"},
    {"036", "3-10*", "Diminished Chord"},
    {"037", "3-11", "Minor Chord"},
    {"047", "3-11B", "Major Chord"},
    {"048", "3-12*(4)", "Augmented Chord"},
};

}  // namespace

Trichords::Trichords() {
    addRows(kRows, sizeof kRows / sizeof kRows[0], 9);
}
