// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// The bytes of a zip archive holding `entries` (name, contents) uncompressed, made in memory.
std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries);
