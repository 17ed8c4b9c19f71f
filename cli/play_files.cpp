// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/play_files.h"

#include "commands/report/json_report.h"
#include "commands/sounds/play_commands.h"
#include "sound/synth/sound_font.h"
#include "sound/synth/wav_render.h"

namespace {

// An empty path means the file was not asked for, or for the SoundFont that no WAV is written, so
// the JSON shows null rather than an empty string.
JsonObject pathOrNull(const std::string& path) {
    return path.empty() ? JsonObject(nullptr) : JsonObject(path);
}

}  // namespace

// Hands playEntry a callback that receives the entry's text and its PlaySubject, and returns the
// Outcome that playEntry gives back.
Outcome writePlayFiles(const std::string& entry, const PlayRequest& request, bool json) {
    return playEntry(entry, {}, [&](const std::string& text, const PlaySubject& subject) {
        PlaySettings settings;
        // A zero in the request leaves the settings' own value in place.
        if (request.tempo != 0)
            settings.tempo = request.tempo;
        // The request counts programs from 1 and the settings from 0. For example, program 1
        // becomes 0.
        if (request.program != 0)
            settings.program = request.program - 1;
        const Performance performance = perform(subject, settings);
        // The SoundFont is looked up only when a WAV file is wanted. Otherwise it stays empty and
        // the JSON shows null.
        const std::string soundFont =
            request.wavPath.empty() ? std::string() : findSoundFont(request.soundFont);
        writePlayFiles(performance, request.midiPath, request.wavPath, soundFont);
        if (!json)
            return Outcome::report("");
        JsonObject out = playDescription(text, subject);
        out["tempo"] = performance.tempo;
        // The program is turned back into the 1-based number that the request uses.
        out["program"] = performance.program + 1;
        out["instrument"] = programName(performance.program);
        out["midi"] = pathOrNull(request.midiPath);
        out["wav"] = pathOrNull(request.wavPath);
        out["soundfont"] = pathOrNull(soundFont);
        return jsonReport(out);
    });
}
