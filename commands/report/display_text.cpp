// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/display_text.h"

#include "model/utf8.h"

namespace {

// The three bytes of U+FFFD in UTF-8. They are written once for each byte that does not begin a
// well-formed character.
const char kReplacement[] = "\xef\xbf\xbd";

}  // namespace

std::string displayText(const std::string& bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (bytes[pos] == '\0') {
            shown += "\\0";
            ++pos;
            continue;
        }
        // A length of 0 means no well-formed character starts at `pos`. Only that one byte is
        // replaced, and the scan resumes at the next byte, so a valid character right after a bad
        // byte is still kept.
        const std::size_t length = utf8CharacterLength(bytes, pos);
        if (length == 0) {
            shown += kReplacement;
            ++pos;
            continue;
        }
        shown.append(bytes, pos, length);
        pos += length;
    }
    return shown;
}
