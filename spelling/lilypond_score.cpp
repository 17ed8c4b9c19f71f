// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/lilypond_score.h"

#include "commands/report/tokenizer.h"
#include "spelling/note_names.h"

namespace {

// The title is a LilyPond string, and file names may contain its two special characters.
std::string lilyPondString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string lilyPondHeader(const std::string& title) {
    return "\\header {\n\ttitle = " + lilyPondString(title) + "\n}\n";
}

std::string lilyPondOpening(int beatsPerBar) {
    std::string text = "\\score {\n\t\\new Staff {\n\t\t\\clef treble\n";
    // A 0/4 time signature sends LilyPond into an endless loop; unmetered music is what is meant.
    if (beatsPerBar == 0)
        text += "\t\t\\omit Staff.TimeSignature \\cadenzaOn\n";
    else
        text += "\t\t\\time " + std::to_string(beatsPerBar) + "/4\n";
    return text;
}

std::string lilyPondSetNotes(std::string noteNames) {
    replaceChars(noteNames, "#", "is");
    Tokenizer<char> words;
    words.split(noteNames, " ");
    std::string notes;
    for (const std::string& word : words.tokens) {
        if (!word.empty())
            notes += word + "' ";
    }
    return notes + "\\break ";
}

std::string lilyPondClosing() {
    return "\t}\n\t\\midi { \\tempo 4 = 72 }\n\t\\layout {}\n}\n";
}
