// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/wav_render.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "files/files_together.h"
#include "sound/midi_file.h"
#include "sound/synth/fluid_parts.h"

namespace {

// After the last note ends, this long for it to die away. FluidSynth's player would go on for
// some seconds more before it calls itself done; the audio stops here instead.
constexpr double kReleaseSeconds = 1.0;

// A folder of our own for the renderer's file, which FluidSynth opens by name: the bytes come
// back through a pending output, so the user's file is never the one being rendered into.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tonfeld-render-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error(std::string("cannot make a scratch folder to render in: ") +
                                     std::strerror(errno));
        m_path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        unlink(file().c_str());
        rmdir(m_path.c_str());
    }
    std::string file() const { return m_path + "/render.wav"; }

private:
    std::string m_path;
};

std::string readWhole(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::string("the renderer wrote no audio: ") +
                                 std::strerror(errno));
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return bytes;
}

void renderInto(const std::string& file, const Performance& performance,
                const std::string& soundFont) {
    FluidPtr<fluid_settings_t> settings = newFluidSettings();
    fluid_settings_setstr(settings.get(), "audio.file.name", file.c_str());
    fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
    fluid_settings_setstr(settings.get(), "audio.file.format", "s16");
    // The player keeps time by the samples rendered, not by the clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kWavSampleRate);
    FluidPtr<fluid_synth_t> synth = newFluidSynth(settings.get(), soundFont);
    FluidPtr<fluid_player_t> player = newFluidPlayer(synth.get(), standardMidiFile(performance));
    FluidPtr<fluid_file_renderer_t> renderer(new_fluid_file_renderer(synth.get()));
    if (!renderer)
        throw std::runtime_error("the synthesizer cannot write audio files");

    int period = 64;
    fluid_settings_getint(settings.get(), "audio.period-size", &period);
    const double seconds = performanceSeconds(performance) + kReleaseSeconds;
    const long most = static_cast<long>(std::ceil(seconds * kWavSampleRate / period));
    if (fluid_player_play(player.get()) != FLUID_OK)
        throw std::runtime_error("the synthesizer cannot play the notes");
    long blocks = 0;
    while (blocks < most && fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK)
            throw std::runtime_error("the synthesizer failed while rendering");
        ++blocks;
    }
    // Deleting the renderer finishes the file's header.
    renderer.reset();
}

}  // namespace

std::string renderWav(const Performance& performance, const std::string& soundFont) {
    const ScratchFolder scratch;
    renderInto(scratch.file(), performance, soundFont);
    const std::string bytes = readWhole(scratch.file());
    // The smallest WAV header: anything shorter is no audio.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0)
        throw std::runtime_error("the synthesizer wrote no WAV audio");
    return bytes;
}

void writePlayFiles(const Performance& performance, const std::string& midiPath,
                    const std::string& wavPath, const std::string& soundFont) {
    std::vector<FileToWrite> files;
    if (!midiPath.empty())
        files.push_back({midiPath, standardMidiFile(performance)});
    if (!wavPath.empty())
        files.push_back({wavPath, renderWav(performance, soundFont)});
    writeFilesTogether(files, {"the MIDI file and the audio file name the same file", ""});
}
