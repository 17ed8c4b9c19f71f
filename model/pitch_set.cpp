// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_set.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "model/notation.h"

// Characters are read byte by byte, and add drops a repeat, so "0470" gives 047. A bad byte throws
// and discards the partly built set.
PitchSet::PitchSet(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<unsigned int> pitchClass = pitchClassOfCharacter(text[i]);
        if (!pitchClass) {
            throw std::runtime_error(invalidPitchClassMessage(characterAt(text, i)));
        }
        add(*pitchClass);
    }
}

std::string PitchSet::print() const {
    std::string text;
    text.reserve(elements.size());
    for (const PitchClass& p : elements) {
        text += kPitchClassNotation[p.number];
    }
    return text;
}

// The magnitude is taken as long long so that negating the most negative int cannot overflow. A
// one-character name gets a leading space, so every name fills three columns. With six names and
// segment 3, the bar follows only the third name, never the last.
std::string PitchSet::name(int segment) const {
    const long long magnitude = segment < 0 ? -static_cast<long long>(segment) : segment;
    const std::size_t every = static_cast<std::size_t>(magnitude);
    std::string text;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const std::string note = elements[k].name();
        if (note.size() < 2) {
            text += ' ';
        }
        text += note;
        text += ' ';
        if (every != 0 && (k + 1) % every == 0 && k + 1 != elements.size()) {
            text += " | ";
        }
    }
    return text;
}

PitchSet& PitchSet::add(PitchClass& p) {
    return add(static_cast<const PitchClass&>(p));
}

PitchSet& PitchSet::add(const PitchClass& p) {
    for (const PitchClass& e : elements) {
        if (e.number == p.number) {
            return *this;
        }
    }
    elements.push_back(p);
    return *this;
}

PitchSet& PitchSet::add(unsigned int n) {
    return add(PitchClass(n));
}

PitchClass PitchSet::get(unsigned int i) const {
    if (i >= elements.size()) {
        throw std::runtime_error(
            "PitchSet::get - invalid position specified: " + std::to_string(i) + "\n\n");
    }
    return elements[i];
}

void PitchSet::invert() {
    for (PitchClass& p : elements) {
        p.invert();
    }
}

void PitchSet::transpose(int n) {
    for (PitchClass& p : elements) {
        p.transpose(n);
    }
}

void PitchSet::m7() {
    for (PitchClass& p : elements) {
        p.m7();
    }
}

// std::rotate needs begin() + k inside the vector, hence the bound. A k equal to the size leaves
// the order unchanged.
void PitchSet::rotate(unsigned int k) {
    if (k <= elements.size()) {
        std::rotate(elements.begin(), elements.begin() + k, elements.end());
    }
}

// With fewer than two members the answer is 0 before the positions are checked. From 10 to 2 the
// result is 2 + 12 - 10 = 4.
unsigned int PitchSet::interval(unsigned int i, unsigned int j) const {
    if (elements.size() < 2) {
        return 0;
    }
    for (unsigned int position : {i, j}) {
        if (position >= elements.size()) {
            throw std::runtime_error("PitchSet::interval - invalid position specified: " +
                                     std::to_string(position) + "\n\n");
        }
    }
    const unsigned int from = elements[i].number;
    const unsigned int to = elements[j].number;
    return to >= from ? to - from : to + 12 - from;
}

namespace {

// Ascending interval from the first to the last element.
unsigned int span(const PitchSet& s) {
    return s.elements.empty() ? 0 : s.interval(0, static_cast<unsigned int>(s.elements.size() - 1));
}

}  // namespace

// Every rotation of the ascending order is tried, and those with the smallest span are kept. Any
// span is below 12, so the first rotation always enters and the list is never empty. For 047 the
// spans are 7, 8 and 9, so 047 wins and is then moved to start on 0.
void PitchSet::normalForm() {
    const std::size_t n = elements.size();
    if (n == 0) {
        return;
    }
    std::vector<PitchClass> sorted = elements;
    std::sort(sorted.begin(), sorted.end());

    std::vector<PitchSet> candidates;
    unsigned int smallest = 12;
    PitchSet rotation("");
    for (std::size_t r = 0; r < n; ++r) {
        rotation.elements = sorted;
        rotation.rotate(static_cast<unsigned int>(r));
        const unsigned int s = span(rotation);
        if (s < smallest) {
            smallest = s;
            candidates.clear();
        }
        if (s == smallest) {
            candidates.push_back(rotation);
        }
    }
    PitchSet best = closestLeft(candidates);
    best.transpose(-static_cast<int>(best.elements[0].number));
    elements = std::move(best.elements);
}

// Both the set and its inversion are put in normal form starting on 0. For 047 the inversion gives
// 037, with the same span of 7 but more packed at the second place, so the prime form is 037.
void PitchSet::primeForm() {
    if (elements.empty()) {
        return;
    }
    PitchSet inverted = *this;
    inverted.invert();
    normalForm();
    inverted.normalForm();
    const unsigned int a = span(*this);
    const unsigned int b = span(inverted);
    // closestLeft returns its first argument on a tie, so a different print means the inversion is
    // strictly more packed.
    if (b < a || (a == b && closestLeft(*this, inverted).print() != print())) {
        elements = std::move(inverted.elements);
    }
}

// Each pair is measured from the later member to the earlier one, and a value above 6 is folded,
// so 11 counts as class 1. `out` is appended to, never cleared.
void PitchSet::iv(std::vector<unsigned int>& out) const {
    unsigned int counts[7] = {};
    for (unsigned int j = 1; j < elements.size(); ++j) {
        for (unsigned int a = 0; a < j; ++a) {
            unsigned int x = interval(j, a);
            if (x > 6) {
                x = 12 - x;
            }
            ++counts[x];
        }
    }
    for (unsigned int x = 1; x <= 6; ++x) {
        out.push_back(counts[x]);
    }
}

// Position 0 always gives 0, so the comparison starts at the second place and stops before the
// last. The first place where one interval is smaller decides.
PitchSet PitchSet::closestLeft(PitchSet p, PitchSet q) {
    const std::size_t n = p.elements.size();
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const unsigned int left = p.interval(0, static_cast<unsigned int>(i));
        const unsigned int right = q.interval(0, static_cast<unsigned int>(i));
        if (left != right) {
            return right < left ? q : p;
        }
    }
    return p;
}

// A candidate replaces the best only when closestLeft picks it over the current best, which keeps
// the earliest among equals.
PitchSet PitchSet::closestLeft(std::vector<PitchSet>& candidates) {
    if (candidates.empty()) {
        return PitchSet("");
    }
    PitchSet best = candidates.front();
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const PitchSet& candidate = candidates[i];
        if (closestLeft(best, candidate).print() != best.print()) {
            best = candidate;
        }
    }
    return best;
}

int PitchSet::factorial(int n) {
    return n <= 1 ? 1 : n * factorial(n - 1);
}

// The text is cut at offsets 0, segment, 2·segment and so on below 12, and an offset past the
// text's end throws. Starting from the set's order, count calls of next_permutation pass through
// every ordering and wrap back to it last. Twelve members in pieces of 4 give 3! = 6 sets.
int PitchSet::permutations(int segment, std::vector<PitchSet>& out) const {
    if (segment < 2 || segment > 4) {
        throw std::runtime_error("PitchSet::slice - invalid segment length specified: " +
                                 std::to_string(segment));
    }
    const std::string text = print();
    const std::size_t length = static_cast<std::size_t>(segment);
    std::vector<std::string> pieces;
    for (std::size_t offset = 0; offset < 12; offset += length) {
        // The message of the standard substring error, without the positions some libraries add.
        if (offset > text.size()) {
            throw std::out_of_range("basic_string::substr");
        }
        pieces.push_back(text.substr(offset, length));
    }
    const int count = factorial(static_cast<int>(pieces.size()));
    out.reserve(out.size() + static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        std::next_permutation(pieces.begin(), pieces.end());
        std::string joined;
        for (const std::string& piece : pieces) {
            joined += piece;
        }
        out.emplace_back(joined);
    }
    // The returned count includes whatever `out` held before the call.
    return static_cast<int>(out.size());
}
