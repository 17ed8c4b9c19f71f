// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "score/score.h"

// Reads compressed MusicXML (.mxl): a zip archive whose META-INF/container.xml names the score
// inside it. `name` names the file in errors. Throws ScoreError.
Score readCompressedMusicXml(const std::string& bytes, const std::string& name,
                             const ScoreReading& reading = {});

// The MusicXML text of the score inside the archive `bytes`, as readCompressedMusicXml finds it.
// Throws ScoreError.
std::string compressedMusicXmlText(const std::string& bytes, const std::string& name);
