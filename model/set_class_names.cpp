// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_class_names.h"

#include <array>
#include <cstdint>
#include <vector>

#include "model/forte_set.h"
#include "model/hexachords.h"
#include "model/tetrachords.h"
#include "model/trichords.h"

namespace {

// Collections of other sizes, each by one of its sets: the name covers the transpositions of
// that set (its Tn-type), which for a symmetric class is the whole class.
struct NamedCollection {
    // Compact notation, with a and b standing for 10 and 11, as in the aggregate below.
    const char* pitchClasses;
    const char* name;
};

// No entry has 3, 4 or 6 pitch classes, so none of these names overwrites a catalogue description.
const NamedCollection kCollections[] = {
    {"01", "Semitone"},
    {"02", "Whole tone"},
    {"03", "Minor third"},
    {"04", "Major third"},
    {"05", "Perfect fourth"},
    {"06", "Tritone"},
    {"02479", "Pentatonic scale"},
    {"013568a", "Diatonic scale"},
    {"024679a", "Acoustic scale"},
    {"023578b", "Harmonic minor scale"},
    {"024578b", "Harmonic major scale"},
    {"014578b", "Double harmonic scale"},
    {"0134679a", "Octatonic scale"},
    {"0125678b", "Messiaen's mode 4"},
    {"024568ab", "Messiaen's mode 6"},
    {"0234678ab", "Messiaen's mode 3"},
    {"012356789b", "Messiaen's mode 7"},
    {"0123456789ab", "Aggregate"},
};

// The catalogue row's description: its comment after the padded Forte name.
std::string descriptionOf(const ForteSet& rows, unsigned int i) {
    const std::string comment = rows.get(i).comment();
    // Starts searching after the length of the Forte name and skips the spaces that follow it. A
    // comment with nothing after the name yields the empty string, which name() ignores.
    const std::string::size_type start = comment.find_first_not_of(' ', rows.forte(i).size());
    return start == std::string::npos ? std::string() : comment.substr(start);
}

struct NameTable {
    std::vector<std::string> names;
    std::array<std::int16_t, 4096> nameOfMask;

    // Stores the text once and points all twelve transpositions of the set at it, but not the
    // inversions, so each Tn-type is named on its own. A later call for the same masks overwrites
    // the earlier index.
    void name(PitchMask set, const std::string& text) {
        // Without this, a row with no description would be given an empty name instead of none.
        if (text.empty())
            return;
        names.push_back(text);
        for (unsigned int n = 0; n < 12; ++n)
            nameOfMask[set.transposed(n).bits()] = static_cast<std::int16_t>(names.size() - 1);
    }
};

NameTable build() {
    NameTable table;
    table.nameOfMask.fill(-1);
    // Trichords, then tetrachords, then hexachords. Their sizes never overlap, so no catalogue
    // name overwrites another.
    const ForteSet catalogues[] = {Trichords(), Tetrachords(), Hexachords()};
    for (const ForteSet& rows : catalogues) {
        for (unsigned int i = 0; i < rows.cardinality(); ++i)
            table.name(PitchMask::fromSet(rows.get(i)), descriptionOf(rows, i));
    }
    for (const NamedCollection& collection : kCollections)
        table.name(PitchMask::fromText(collection.pitchClasses), collection.name);
    return table;
}

}  // namespace

std::optional<std::string> commonNameOf(PitchMask mask) {
    // Built on the first call and kept for the rest of the run.
    static const NameTable table = build();
    const std::int16_t i = table.nameOfMask[mask.bits()];
    // -1 marks a mask that no catalogue row or collection named.
    if (i < 0)
        return std::nullopt;
    return table.names[static_cast<std::size_t>(i)];
}
