// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sounds/play_files.h"

#include "commands/report/json_report.h"
#include "commands/sounds/play_commands.h"
#include "sound/synth/sound_font.h"
#include "sound/synth/wav_render.h"

namespace {

// An empty path means that file was not asked for, so the JSON gives null for it rather than an
// empty string.
JsonObject pathOrNull(const std::string& path) {
    return path.empty() ? JsonObject(nullptr) : JsonObject(path);
}

}  // namespace

Outcome playToFiles(const CommandInfo&, const std::string& entry, const GivenOptions& options,
                    bool json) {
    const std::string midiPath = options.text("--midi");
    const std::string wavPath = options.text("--wav");
    return playEntry(entry, {}, [&](const std::string& text, const PlaySubject& subject) {
        PlaySettings settings;
        settings.tempo = options.number("--tempo").value_or(settings.tempo);
        // The option is one-based and the setting zero-based: --program 1 stores 0, and the JSON
        // adds the one back.
        if (const std::optional<int> program = options.number("--program"))
            settings.program = *program - 1;
        const Performance performance = perform(subject, settings);
        // A SoundFont is looked up only when a WAV file is asked for; otherwise it stays empty and
        // the JSON names it as null.
        const std::string soundFont =
            wavPath.empty() ? std::string() : findSoundFont(options.text("--soundfont"));
        // The files are written before either report is made, so the text report is empty and the
        // JSON describes what was just written.
        writePlayFiles(performance, midiPath, wavPath, soundFont);
        if (!json)
            return Outcome::report("");
        JsonObject out = playDescription(text, subject);
        out["tempo"] = performance.tempo;
        out["program"] = performance.program + 1;
        out["instrument"] = programName(performance.program);
        out["midi"] = pathOrNull(midiPath);
        out["wav"] = pathOrNull(wavPath);
        out["soundfont"] = pathOrNull(soundFont);
        return jsonReport(out);
    });
}
