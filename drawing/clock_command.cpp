// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_command.h"

#include "commands/command_table.h"
#include "commands/report/error_scope.h"
#include "commands/report/json_report.h"
#include "commands/report/report_text.h"
#include "commands/rows/row_entries.h"
#include "drawing/clock_caption.h"
#include "model/notation.h"
#include "model/note_names.h"
#include "model/pitch_class.h"
#include "model/pitch_set.h"

namespace {

JsonObject pathOrNull(const std::string& path) {
    return path.empty() ? JsonObject(nullptr) : JsonObject(path);
}

// The line for the first character of `text` outside the notation, as the row commands word
// it, naming a character of several UTF-8 bytes whole; empty when there is none.
std::string badCharacterLine(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pitchClassOfCharacter(text[i]))
            continue;
        std::string line = rowFaultTexts().badCharacter;
        line.replace(line.find("%1"), 2, std::to_string(i + 1));
        line.replace(line.find("%2"), 2, characterAt(text, i));
        return line;
    }
    return {};
}

// Reads the entry, writes the files and hands the trimmed entry and its set to `body`, which
// makes the report.
template <typename Body>
Outcome drawClock(const std::string& entry, const ClockRequest& request, Body&& body) {
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(commandInfo(CommandId::EnterSet));
    return withinErrorScope([&] {
        const std::string compact = groupInCompactNotation(text);
        const std::string badCharacter = badCharacterLine(compact);
        if (!badCharacter.empty())
            return Outcome::error(badCharacter);
        const PitchSet set(compact);
        const PitchMask mask = PitchMask::fromSet(set);
        const std::vector<std::string> caption = clockCaption(mask);
        ClockDrawingOptions options;
        options.labels = request.labels;
        writeClockFaces({request.svgPath, request.pngPath}, mask, caption, request.size, options);
        return body(text, set);
    });
}

}  // namespace

Outcome drawClockFiles(const std::string& entry, const ClockRequest& request) {
    return drawClock(entry, request,
                     [](const std::string&, const PitchSet&) { return Outcome::report(""); });
}

Outcome drawClockFilesJson(const std::string& entry, const ClockRequest& request) {
    return drawClock(entry, request, [&](const std::string& text, const PitchSet& set) {
        std::vector<unsigned int> pcs;
        for (const PitchClass& p : set.elements)
            pcs.push_back(p.number);
        JsonObject out = JsonObject::object();
        out["entry"] = text;
        out["pcs"] = pcs;
        out["svg"] = pathOrNull(request.svgPath);
        out["png"] = pathOrNull(request.pngPath);
        out["size"] = request.size;
        return jsonReport(out);
    });
}
