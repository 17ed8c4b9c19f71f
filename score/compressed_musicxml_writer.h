// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The bytes of a compressed MusicXML file (.mxl) holding the MusicXML text `score`: the
// uncompressed "mimetype" entry first, META-INF/container.xml naming the score, and the score
// itself deflated. Throws ScoreProblem when the archive cannot be made.
std::string compressedMusicXml(const std::string& score);
