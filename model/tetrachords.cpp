// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tetrachords.h"

namespace {

// Pitch classes, Forte name, description; in catalogue order, each row in normal form and
// every "B" row the inversion of the row before it.
const ForteSet::Row kRows[] = {
    {"0123", "4-1*", "BACH/Chromatic Tetramirror"},
    {"0124", "4-2", "Major-second Tetracluster.2"},
    {"0234", "4-2B", "Major-second Tetracluster.1"},
    {"0134", "4-3*", "Alternating Tetramirror"},
    {"0125", "4-4", "Minor Third Tetracluster.2"},
    {"0345", "4-4B", "Minor Third Tetracluster.1"},
    {"0126", "4-5", "Major Third Tetracluster.2"},
    {"0456", "4-5B", "Major Third Tetracluster.1"},
    {"0127", "4-6*", "Perfect Fourth Tetramirror"},
    {"0145", "4-7*", "Arabian Tetramirror"},
    {"0156", "4-8*", "Double Fourth Tetramirror"},
    {"0167", "4-9*(6)", "Double Tritone Tetramirror"},
    {"0235", "4-10*", "Minor Tetramirror"},
    {"0135", "4-11", "Phrygian Tetrachord"},
    {"0245", "4-11B", "Major Tetrachord"},
    {"0236", "4-12<", "Harmonic-minor Tetrachord"},
    {"0346", "4-12B<", "Major-third Diminished Tetrachord"},
    {"0136", "4-13", "Minor-second Diminished Tetrachord"},
    {"0356", "4-13B", "Perfect-fourth Diminished Tetrachord"},
    {"0237", "4-14<", "Major-second Minor Tetrachord"},
    {"0457", "4-14B<", "Perfect-fourth Major Tetrachord"},
    {"0146", "4-Z15..29", "All-interval Tetrachord.1"},
    {"0256", "4-Z15B..29", "All-interval Tetrachord.2"},
    {"0157", "4-16", "Minor-second Quartal Tetrachord"},
    {"0267", "4-16B", "Tritone Quartal Tetrachord"},
    {"0347", "4-17*", "Major-minor Tetramirror"},
    {"0147", "4-18", "Major-diminished Tetrachord"},
    {"0367", "4-18B", "Minor-diminished Tetrachord"},
    {"0148", "4-19", "Minor-augmented Tetrachord"},
    {"0348", "4-19B", "Augmented-major Tetrachord"},
    {"0158", "4-20*", "Major-seventh Chord"},
    {"0246", "4-21*", "Whole-tone Tetramirror"},
    {"0247", "4-22", "Major-second Major Tetrachord"},
    {"0357", "4-22B", "Perfect-fourth Minor Tetrachord"},
    {"0257", "4-23*", "Quartal Tetramirror"},
    {"0248", "4-24*", "Augmented Seventh Chord"},
    {"0268", "4-25*(6)", "French-sixth Chord"},
    {"0358", "4-26*", "Minor-seventh Chord"},
    {"0258", "4-27", "Half-diminished Seventh Chord"},
    {"0368", "4-27B", "Dominant-seventh/German-sixth Chord"},
    {"0369", "4-28*(3)", "Diminished-seventh Chord"},
    {"0137", "4-Z29..15", "All-interval Tetrachord.3"},
    {"0467", "4-Z29B..15", "All-interval Tetrachord.4"},
};

}  // namespace

// Every Tetrachords is filled from the same file-local table, so each instance ends up with the
// same rows in the same catalogue order; the rows reach the base class only through addRows.
Tetrachords::Tetrachords() {
    // sizeof kRows / sizeof kRows[0] is the element count of the array, worked out at compile
    // time: 43 here, one per line of the table, so adding or removing a row needs no other edit.
    // This holds only while kRows stays an array; through a pointer the division would give a
    // wrong count. The last argument is a fixed literal and does not follow the table's size.
    // Trichords passes its own table the same way.
    addRows(kRows, sizeof kRows / sizeof kRows[0], 11);
}
