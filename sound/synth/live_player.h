// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sound/performance.h"
#include "sound/synth/fluid_parts.h"

// Plays performances through the audio device. The sound comes from FluidSynth's own audio
// thread: start() and stop() return at once, so a window that calls them never waits for the
// music. The device and the SoundFont stay open between performances; a new start() ends the
// one before.
class LivePlayer {
public:
    LivePlayer() = default;
    LivePlayer(const LivePlayer&) = delete;
    LivePlayer& operator=(const LivePlayer&) = delete;
    ~LivePlayer();

    // Starts playing. Throws std::runtime_error when no audio device answers (kNoAudioDevice),
    // or when the SoundFont cannot be loaded (the text names it); nothing plays then.
    void start(const Performance& performance, const std::string& soundFont);
    // Ends the performance at once, the notes cut off. Nothing when none plays.
    void stop();
    // Whether a performance is still going on.
    bool playing() const;

private:
    void openDevice();

    FluidPtr<fluid_settings_t> m_settings;
    FluidPtr<fluid_synth_t> m_synth;
    FluidPtr<fluid_audio_driver_t> m_driver;
    FluidPtr<fluid_player_t> m_player;
    std::string m_soundFont;
    int m_fontId = -1;
};

// The error text when no audio device answers.
extern const char kNoAudioDevice[];
