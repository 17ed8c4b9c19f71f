// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/tied_notes.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The notes of one part that end at a time with a pitch, waiting for a note to continue them.
struct Waiting {
    // Index in the result of the chain's first note, whose end grows as later notes are joined to
    // it.
    std::size_t result;
    // Whether the chain's latest note starts a tie, which lets the next note join it without
    // stopping one.
    bool tieStart;
};

}  // namespace

std::vector<ScoreNote> joinTies(std::vector<WrittenNote> written) {
    std::stable_sort(written.begin(), written.end(),
                     [](const WrittenNote& a, const WrittenNote& b) {
                         if (a.part != b.part)
                             return a.part < b.part;
                         return a.note.onset < b.note.onset;
                     });

    std::vector<ScoreNote> joined;
    joined.reserve(written.size());
    // Chains keyed by end time, then pitch, so begin() is the earliest end. One key can hold
    // several chains, such as a unison in two voices.
    std::map<std::pair<Rational, int>, std::vector<Waiting>> ending;
    std::size_t part = written.empty() ? 0 : written.front().part;
    for (WrittenNote& next : written) {
        if (next.part != part) {
            ending.clear();
            part = next.part;
        }
        // Onsets only grow within a part, so a note that ended earlier can continue nothing.
        while (!ending.empty() && ending.begin()->first.first < next.note.onset)
            ending.erase(ending.begin());

        const auto waiting = ending.find({next.note.onset, next.note.pitch});
        if (waiting != ending.end()) {
            std::vector<Waiting>& candidates = waiting->second;
            auto chosen = std::find_if(candidates.begin(), candidates.end(),
                                       [](const Waiting& w) { return w.tieStart; });
            // When no chain here starts a tie, a note that stops one takes the earliest chain
            // stored under the key.
            if (chosen == candidates.end() && next.tieStop)
                chosen = candidates.begin();
            if (chosen != candidates.end()) {
                const std::size_t index = chosen->result;
                candidates.erase(chosen);
                if (candidates.empty())
                    ending.erase(waiting);
                joined[index].end = next.note.end;
                // Filed again under the new end, so a note that both stops and starts a tie
                // carries the chain on.
                ending[{next.note.end, next.note.pitch}].push_back({index, next.tieStart});
                continue;
            }
        }
        // A note that continues nothing is filed too, even without tieStart, since a later note
        // may stop the tie by itself.
        ending[{next.note.end, next.note.pitch}].push_back({joined.size(), next.tieStart});
        joined.push_back(std::move(next.note));
    }
    return joined;
}
