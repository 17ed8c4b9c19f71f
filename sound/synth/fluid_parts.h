// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

// FluidSynth's objects, each deleted with its own function, in the order they were made in
// reverse when held in that order.

struct FluidDeleter {
    void operator()(fluid_settings_t* p) const { delete_fluid_settings(p); }
    void operator()(fluid_synth_t* p) const { delete_fluid_synth(p); }
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
    void operator()(fluid_audio_driver_t* p) const { delete_fluid_audio_driver(p); }
    void operator()(fluid_file_renderer_t* p) const { delete_fluid_file_renderer(p); }
};

template <typename T>
using FluidPtr = std::unique_ptr<T, FluidDeleter>;

// FluidSynth writes its warnings and errors on standard error, which is no place for them in a
// window or among tonfeld-cli's output: the failures it reports come back as our own errors.
void quietFluidSynth();

// New settings with `quietFluidSynth` done first; throws std::runtime_error when FluidSynth cannot
// make them.
FluidPtr<fluid_settings_t> newFluidSettings();

// A synthesizer on `settings` with `soundFont` loaded; throws std::runtime_error naming the file
// when it cannot be loaded.
FluidPtr<fluid_synth_t> newFluidSynth(fluid_settings_t* settings, const std::string& soundFont);

// A player of the MIDI file `midi` (its bytes) on `synth`, not started.
FluidPtr<fluid_player_t> newFluidPlayer(fluid_synth_t* synth, const std::string& midi);
