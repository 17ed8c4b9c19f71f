// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "score/score.h"

// The score the reading by measure makes of `text` handed over `size` bytes at a time, as a
// compressed file unpacks; nothing where that reading leaves the text to the whole document.
std::optional<Score> readMusicXmlInPieces(const std::string& text, std::size_t size);
