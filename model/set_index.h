// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// Open-addressing hash map from a packed set key (see set_key.h) to the position of the first
// member with that key. Keys never reach the all-ones value, which marks an empty slot.
class SetIndex {
public:
    // Position stored for `key`, or -1.
    int find(std::uint64_t key) const;
    // Stores `position` for `key` unless the key is already present.
    void insert(std::uint64_t key, int position);
    void clear();

private:
    void grow();

    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    struct Slot {
        std::uint64_t key;
        int position;
    };
    std::vector<Slot> slots;
    std::size_t used = 0;
};
