// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/fluid_parts.h"

#include <mutex>
#include <stdexcept>

#include "sound/synth/sound_font.h"

// A null function for a level takes away FluidSynth's handler for it, so messages at every level
// from FLUID_PANIC to FLUID_DBG go nowhere. call_once does this just once, even when several
// threads make settings.
void quietFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

FluidPtr<fluid_settings_t> newFluidSettings() {
    // Done before new_fluid_settings, so messages from making the settings are silenced too.
    quietFluidSynth();
    FluidPtr<fluid_settings_t> settings(new_fluid_settings());
    if (!settings)
        throw std::runtime_error("the synthesizer cannot start (out of memory?)");
    return settings;
}

FluidPtr<fluid_synth_t> newFluidSynth(fluid_settings_t* settings, const std::string& soundFont) {
    // Checked before the synthesizer is made, so a missing or unreadable file is named with its
    // own reason and no synthesizer is built for it.
    checkSoundFont(soundFont);
    FluidPtr<fluid_synth_t> synth(new_fluid_synth(settings));
    if (!synth)
        throw std::runtime_error("the synthesizer cannot start (out of memory?)");
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the SoundFont " + soundFont);
    return synth;
}

FluidPtr<fluid_player_t> newFluidPlayer(fluid_synth_t* synth, const std::string& midi) {
    FluidPtr<fluid_player_t> player(new_fluid_player(synth));
    // The MIDI bytes are handed over in memory. If reading them fails, the FluidPtr deletes the
    // player as the exception leaves.
    if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK)
        throw std::runtime_error("the synthesizer cannot read the notes");
    return player;
}
