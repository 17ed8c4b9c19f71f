// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_set_collection.h"

#include <stdexcept>
#include <utility>

#include "model/set_key.h"

std::string PitchSetCollection::print() const {
    std::string text;
    for (const PitchSet& s : elements) {
        if (!text.empty()) {
            text += ' ';
        }
        text += s.print();
    }
    return text;
}

std::string PitchSetCollection::name() const {
    std::string text;
    for (const PitchSet& s : elements) {
        text += s.name();
        text += '\n';
    }
    return text;
}

PitchSetCollection& PitchSetCollection::add(PitchSet& s, bool unique) {
    return add(static_cast<const PitchSet&>(s), unique);
}

PitchSetCollection& PitchSetCollection::add(PitchSet& s) {
    return add(static_cast<const PitchSet&>(s), false);
}

PitchSetCollection& PitchSetCollection::add(const PitchSet& s) {
    return add(s, false);
}

// A copy is made so that the rvalue overload, the only one that keys and appends, can move it in.
PitchSetCollection& PitchSetCollection::add(const PitchSet& s, bool unique) {
    return add(PitchSet(s), unique);
}

// The key is computed once and serves both the duplicate check and the index entry. With unique
// false, a repeated set is appended anyway.
PitchSetCollection& PitchSetCollection::add(PitchSet&& s, bool unique) {
    const std::uint64_t key = setKey(s);
    if (!unique || findKey(key) < 0) {
        append(std::move(s), key);
    }
    return *this;
}

int PitchSetCollection::find(PitchSet& s) {
    return findKey(setKey(s));
}

int PitchSetCollection::find(const PitchSet& s) const {
    return findKey(setKey(s));
}

PitchSet PitchSetCollection::get(unsigned int i) const {
    if (i >= elements.size()) {
        throw std::runtime_error(
            "PitchSetCollection::get - invalid position specified: " + std::to_string(i) + "\n\n");
    }
    return elements[i];
}

void PitchSetCollection::clear() {
    elements.clear();
    index.clear();
    indexed = 0;
}

// Each step raises s by one semitone, so after twelve steps its pitch classes are back where they
// started, but its comment keeps the last label written. The label is set before the copy is
// taken, so each appended copy carries its own label.
void PitchSetCollection::transposeAndAdd(PitchSet& s, bool unique) {
    const std::string start = s.print();
    for (int t = 0; t < 12; ++t) {
        const std::uint64_t key = setKey(s);
        if (!unique || findKey(key) < 0) {
            s.comment("t" + std::to_string(t) + "(" + start + ")");
            append(PitchSet(s), key);
        }
        s.transpose(1);
    }
}

// A set is kept unless it or its inversion, in the same order, is already kept. Building a
// separate collection and moving it in leaves the index matching the new members.
void PitchSetCollection::reduceByInversion() {
    PitchSetCollection kept;
    for (PitchSet& s : elements) {
        PitchSet inverted = s;
        inverted.invert();
        const std::uint64_t key = setKey(s);
        if (kept.findKey(key) < 0 && kept.findKey(setKey(inverted)) < 0) {
            kept.append(std::move(s), key);
        }
    }
    *this = std::move(kept);
}

// Each member is moved to start on 0 before the duplicate check. For example, 47 and 58 both
// become 03, and only the first survives.
void PitchSetCollection::reduceByTransposition() {
    PitchSetCollection kept;
    for (PitchSet& s : elements) {
        if (!s.elements.empty()) {
            s.transpose(-static_cast<int>(s.elements[0].number));
        }
        kept.add(std::move(s), true);
    }
    *this = std::move(kept);
}

void PitchSetCollection::reindex() const {
    index.clear();
    indexed = 0;
    syncIndex();
}

// syncIndex first picks up members appended straight to `elements`. The hit's key is then
// recomputed from the member itself to catch a rewrite.
int PitchSetCollection::findKey(std::uint64_t key) const {
    syncIndex();
    const int position = index.find(key);
    if (position >= 0 && setKey(elements[static_cast<std::size_t>(position)]) != key) {
        // A member was rewritten through `elements`: the index no longer describes them.
        reindex();
        return index.find(key);
    }
    return position;
}

// Syncing before the push makes `indexed` equal the new member's position.
void PitchSetCollection::append(PitchSet&& s, std::uint64_t key) {
    syncIndex();
    elements.push_back(std::move(s));
    index.insert(key, static_cast<int>(indexed));
    ++indexed;
}

// When the vector is shorter than the covered count, the index cannot be patched, so it restarts
// from nothing before the remaining members are added.
void PitchSetCollection::syncIndex() const {
    if (indexed > elements.size()) {
        index.clear();
        indexed = 0;
    }
    for (; indexed < elements.size(); ++indexed) {
        index.insert(setKey(elements[indexed]), static_cast<int>(indexed));
    }
}
