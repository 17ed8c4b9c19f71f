// SPDX-License-Identifier: GPL-3.0-or-later
// Compressed MusicXML two ways. An input that begins like a zip archive is read as one, which
// tries the archive reader on damaged archives. Any other input is cut at its first two zero
// bytes into a container, a score and the score's name in the archive, which are packed into
// a sound archive first; that way the search reaches the container rules and the score inside.
// Either way: an error that names the file, or a score that passes score_checks.h.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "score/compressed_musicxml_reader.h"
#include "score/score_error.h"
#include "score_checks.h"
#include "tests/support/zip_archive.h"

namespace {

std::string packed(const std::string& input) {
    const std::size_t first = input.find('\0');
    const std::size_t second = first == std::string::npos ? first : input.find('\0', first + 1);
    const std::string container = input.substr(0, first);
    const std::string score =
        first == std::string::npos
            ? std::string()
            : input.substr(first + 1,
                           second == std::string::npos ? std::string::npos : second - first - 1);
    std::string name = second == std::string::npos ? "score.xml" : input.substr(second + 1);
    name = name.substr(0, name.find('\0'));
    std::vector<std::pair<std::string, std::string>> entries;
    if (!container.empty())
        entries.push_back({"META-INF/container.xml", container});
    if (!name.empty() && name != "META-INF/container.xml")
        entries.push_back({name, score});
    return zipArchive(entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string bytes = input;
    if (input.compare(0, 2, "PK") != 0) {
        try {
            bytes = packed(input);
        } catch (const std::runtime_error&) {
            // Names an archive cannot hold; nothing of ours is tried.
            return 0;
        }
    }
    try {
        checkScore(readCompressedMusicXml(bytes, "fuzz.mxl"));
    } catch (const ScoreError& error) {
        checkScoreError(error.what(), "fuzz.mxl");
    }
    return 0;
}
