// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clock/clock_files.h"

#include "commands/command_table.h"
#include "commands/report/error_scope.h"
#include "commands/report/json_report.h"
#include "commands/report/report_text.h"
#include "commands/rows/row_entries.h"
#include "drawing/clock_caption.h"
#include "drawing/clock_export.h"
#include "model/notation.h"
#include "model/note_names.h"
#include "model/pitch_class.h"
#include "model/pitch_set.h"

namespace {

// An empty path becomes JSON null, and any other path is kept as a string.
JsonObject pathOrNull(const std::string& path) {
    return path.empty() ? JsonObject(nullptr) : JsonObject(path);
}

// The line for the first character of `text` outside the notation, as the row commands word
// it, naming a character of several UTF-8 bytes whole; empty when there is none.
std::string badCharacterLine(const std::string& text) {
    // The scan runs over bytes, so the one-based position in the line counts bytes; characterAt
    // names the whole character that starts at byte i.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pitchClassOfCharacter(text[i]))
            continue;
        std::string line = rowFaultTexts().badCharacter;
        // The fault text must contain both %1 and %2. %1 is replaced first, with the position,
        // then %2 with the character.
        line.replace(line.find("%1"), 2, std::to_string(i + 1));
        line.replace(line.find("%2"), 2, characterAt(text, i));
        return line;
    }
    return {};
}

}  // namespace

// The empty-entry check and the option reads happen outside the error scope, so an empty entry
// gets the set analysis's refusal (EnterSet). --size falls back to kDefaultClockPictureSize when
// it is absent.
Outcome drawClockFiles(const CommandInfo&, const std::string& entry, const GivenOptions& options,
                       bool json) {
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(commandInfo(CommandId::EnterSet));
    const std::string svgPath = options.text("--svg");
    const std::string pngPath = options.text("--png");
    const int size = options.number("--size").value_or(kDefaultClockPictureSize);
    return withinErrorScope([&] {
        // The check runs on the compacted text, so a bad character's position refers to the
        // grouped form and not to the raw entry.
        const std::string compact = groupInCompactNotation(text);
        const std::string badCharacter = badCharacterLine(compact);
        if (!badCharacter.empty())
            return Outcome::error(badCharacter);
        const PitchSet set(compact);
        const PitchMask mask = PitchMask::fromSet(set);
        ClockDrawingOptions drawing;
        if (options.has("--note-names"))
            drawing.labels = ClockLabels::NoteNames;
        // The pictures are written before anything is reported, so the JSON object is only built
        // after writeClockFaces has returned.
        writeClockFaces({svgPath, pngPath}, mask, clockCaption(mask), size, drawing);
        if (!json)
            return Outcome::report("");
        JsonObject out = JsonObject::object();
        out["entry"] = text;
        // "pcs" follows the order the set holds from the entry, while "entry" keeps the trimmed
        // text as typed.
        out["pcs"] = pitchClassesInOrder(set);
        out["svg"] = pathOrNull(svgPath);
        out["png"] = pathOrNull(pngPath);
        out["size"] = size;
        return jsonReport(out);
    });
}
