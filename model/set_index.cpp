// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_index.h"

namespace {

// Multiplies by a fixed odd constant, keeps the bits from 32 up, and uses the mask (table size
// minus one, sizes being powers of two) to pick the slot.
std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

int SetIndex::find(std::uint64_t key) const {
    // Nothing has been inserted yet, or clear() has emptied the table.
    if (slots.empty()) {
        return -1;
    }
    const std::size_t mask = slots.size() - 1;
    // Linear probing, wrapping at the end. It stops because the table is kept at most half full,
    // so an empty slot is always reached.
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        if (slots[i].key == key) {
            return slots[i].position;
        }
        if (slots[i].key == kEmpty) {
            return -1;
        }
    }
}

void SetIndex::insert(std::uint64_t key, int position) {
    // Grows before the table would pass half full. The first insert creates 16 slots; with 16
    // slots, the ninth insert grows to 64.
    if ((used + 1) * 2 > slots.size()) {
        grow();
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        // A repeated key keeps its first position, which is what find reports.
        if (slots[i].key == key) {
            return;
        }
        if (slots[i].key == kEmpty) {
            slots[i] = {key, position};
            ++used;
            return;
        }
    }
}

void SetIndex::clear() {
    slots.clear();
    used = 0;
}

void SetIndex::grow() {
    std::vector<Slot> old = std::move(slots);
    // Sizes go 16, 64, 256 and so on, always a power of two, as the probe masks require.
    slots.assign(old.empty() ? 16 : old.size() * 4, Slot{kEmpty, -1});
    used = 0;
    for (const Slot& slot : old) {
        if (slot.key != kEmpty) {
            // Reinserting cannot trigger another grow, since the old count is well under half the
            // new size.
            insert(slot.key, slot.position);
        }
    }
}
