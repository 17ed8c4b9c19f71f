// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/musicxml_in_pieces.h"

#include "score/musicxml_readings.h"

std::optional<Score> readMusicXmlInPieces(const std::string& text, std::size_t size) {
    std::size_t at = 0;
    // Each call appends the next `size` bytes, fewer at the end where append stops at the text's
    // end. It returns false once nothing remains. The result of readMeasures goes through scoreOf.
    return scoreOf(readMeasures([&](std::string& out) {
        if (at >= text.size())
            return false;
        out.append(text, at, size);
        at += size;
        return true;
    }));
}
