// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "score/score.h"

// Reads an uncompressed MusicXML score, partwise or timewise, at sounding pitch. `name` names
// the file in errors. Throws ScoreError.
Score readMusicXml(const std::string& text, const std::string& name,
                   const ScoreReading& reading = {});

// The same, the text let go as soon as it is read, before the notes are placed in time.
Score readMusicXml(std::string&& text, const std::string& name, const ScoreReading& reading = {});
