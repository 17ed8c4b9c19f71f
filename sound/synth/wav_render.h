// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sound/performance.h"

// The sample rate of the rendered audio.
constexpr int kWavSampleRate = 44100;

// Renders the performance offline with FluidSynth's file renderer, no audio device needed, and
// returns the bytes of a 16-bit stereo WAV file: the notes, then a second for the last ones to
// die away. Throws std::runtime_error when the SoundFont cannot be loaded or the renderer fails.
std::string renderWav(const Performance& performance, const std::string& soundFont);

// Writes the performance as a Standard MIDI File to `midiPath` and as audio to `wavPath`, each
// when not empty, through pending outputs that change together: a failure leaves both files as
// they were. The audio is rendered before any file is touched. Throws std::runtime_error
// ("cannot write PATH: reason", or the renderer's error).
void writePlayFiles(const Performance& performance, const std::string& midiPath,
                    const std::string& wavPath, const std::string& soundFont);
