// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "model/pitch_mask.h"

// Values that depend only on which pitch classes a set holds, made the first time a set of those
// pitch classes is asked for and kept for the rest of the run: a batch meets the same few
// thousand sets again and again, so the work and the memory are bounded by 4096 values, not by
// the input.
template <typename T>
class MaskCache {
public:
    // The value for `mask`, made by `make()` on the first request.
    template <typename Make>
    const T& get(PitchMask mask, Make&& make) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::unique_ptr<T>& slot = m_values[mask.bits()];
        if (!slot)
            slot = std::make_unique<T>(make());
        // Values are never replaced, so the reference outlives the lock.
        return *slot;
    }

private:
    std::mutex m_mutex;
    std::array<std::unique_ptr<T>, 4096> m_values;
};
