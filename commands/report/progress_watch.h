// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Told, on the thread that started the work, how far it has got: `done` of `total` steps (a
// total of 0 while it is still counting). Called again now and then while nothing advances, so
// that a window can keep answering. Answers false to stop the work at the next step.
using ProgressWatch = std::function<bool(std::size_t done, std::size_t total)>;

inline bool keepGoing(const ProgressWatch& progress, std::size_t done, std::size_t total) {
    return !progress || progress(done, total);
}

// Set-class names with how often each was found, most frequent first: what a long run over many
// files found, for a chart of it.
using SetClassCounts = std::vector<std::pair<std::string, std::size_t>>;

// Told, when the work has made its report, what it counted and a title saying what that was.
using FoundWatch = std::function<void(const SetClassCounts& counts, const std::string& title)>;
