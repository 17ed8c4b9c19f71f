// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/live_player.h"

#include <stdexcept>

#include "sound/midi_file.h"
#include "sound/synth/sound_font.h"

// JACK is left out: with no JACK server running, its client starts one of its own.
const char kNoAudioDevice[] = "no audio device to play on (tried PulseAudio and ALSA)";

namespace {

// Tried in this order; the first driver that opens is kept.
const char* const kAudioDrivers[] = {"pulseaudio", "alsa"};

}  // namespace

// stop() joins the player's thread before anything it plays into is deleted, and the settings go
// last because the synthesizer was made from them.
LivePlayer::~LivePlayer() {
    stop();
    // The driver's thread calls into the synthesizer: it goes first.
    m_driver.reset();
    m_synth.reset();
    m_settings.reset();
}

// Once a driver exists, the device is reused. The settings and synthesizer stay in locals until a
// driver answers, so a failure leaves every member as it was. m_fontId -1 makes the next start()
// load the SoundFont.
void LivePlayer::openDevice() {
    if (m_driver)
        return;
    FluidPtr<fluid_settings_t> settings = newFluidSettings();
    // Only the samples of the instrument played are read: a large SoundFont loads at once.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    FluidPtr<fluid_synth_t> synth(new_fluid_synth(settings.get()));
    if (!synth)
        throw std::runtime_error("the synthesizer cannot start (out of memory?)");
    for (const char* driver : kAudioDrivers) {
        // Each driver is tried on the same settings; a failed attempt leaves m_driver null, and
        // the loop goes on to the next.
        fluid_settings_setstr(settings.get(), "audio.driver", driver);
        m_driver.reset(new_fluid_audio_driver(settings.get(), synth.get()));
        if (m_driver)
            break;
    }
    if (!m_driver)
        throw std::runtime_error(kNoAudioDevice);
    m_settings = std::move(settings);
    m_synth = std::move(synth);
    m_soundFont.clear();
    m_fontId = -1;
}

void LivePlayer::start(const Performance& performance, const std::string& soundFont) {
    stop();
    openDevice();
    // The SoundFont is loaded only when the path changes or none is loaded. The old one is
    // unloaded first. m_soundFont is cleared before the load, so a failed load leaves neither a
    // name nor an id, and the next start() tries again.
    if (soundFont != m_soundFont || m_fontId < 0) {
        checkSoundFont(soundFont);
        if (m_fontId >= 0)
            fluid_synth_sfunload(m_synth.get(), m_fontId, 1);
        m_soundFont.clear();
        m_fontId = fluid_synth_sfload(m_synth.get(), soundFont.c_str(), 1);
        if (m_fontId == FLUID_FAILED) {
            m_fontId = -1;
            throw std::runtime_error("cannot load the SoundFont " + soundFont);
        }
        m_soundFont = soundFont;
    }
    // The player becomes m_player only after it has started, so any throw here leaves m_player
    // empty and playing() false.
    FluidPtr<fluid_player_t> player = newFluidPlayer(m_synth.get(), standardMidiFile(performance));
    if (fluid_player_play(player.get()) != FLUID_OK)
        throw std::runtime_error("the synthesizer cannot play the notes");
    m_player = std::move(player);
}

void LivePlayer::stop() {
    if (!m_player)
        return;
    // Stop, then join, waits for the player's thread to end. Then all_sounds_off on every channel
    // (-1) cuts notes that are still sounding.
    fluid_player_stop(m_player.get());
    fluid_player_join(m_player.get());
    m_player.reset();
    fluid_synth_all_sounds_off(m_synth.get(), -1);
}

bool LivePlayer::playing() const {
    // True only while FluidSynth reports the player as playing: once the notes run out this
    // returns false, though m_player is still held until the next stop().
    return m_player && fluid_player_get_status(m_player.get()) == FLUID_PLAYER_PLAYING;
}
