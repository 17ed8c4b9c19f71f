// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// Told, on the thread that started the work, how far it has got: `done` of `total` steps (a
// total of 0 while it is still counting). Called again now and then while nothing advances, so
// that a window can keep answering. Answers false to stop the work at the next step.
using ProgressWatch = std::function<bool(std::size_t done, std::size_t total)>;

inline bool keepGoing(const ProgressWatch& progress, std::size_t done, std::size_t total) {
    return !progress || progress(done, total);
}
