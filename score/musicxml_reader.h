// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "score/score.h"

// Reads an uncompressed MusicXML score, partwise or timewise, at sounding pitch. `name` names
// the file in errors. Throws ScoreError.
Score readMusicXml(const std::string& text, const std::string& name);
