// SPDX-License-Identifier: GPL-3.0-or-later
// The FluidSynth functions the play command sounds and renders with, defined here so that
// tonfeld-cli maps FluidSynth and the sixty libraries beneath it (audio servers, codecs, glib,
// SDL) only when it plays (see on_demand_library.h). A function the sound code starts to use
// must be added here, or FluidSynth is linked at start-up again; the CLI test of the program's
// libraries says so.
#include <fluidsynth.h>

#include "cli/on_demand_library.h"

namespace {

OnDemandLibrary& fluidsynth() {
    static OnDemandLibrary library("libfluidsynth.so.3", "libfluidsynth3", "playing");
    return library;
}

}  // namespace

fluid_log_function_t fluid_set_log_function(int level, fluid_log_function_t fun, void* data) {
    // Called once under std::call_once, which an exception must not leave. Without the library
    // there is nothing to quiet, and the next call says why it is missing.
    static void* const forwarded = fluidsynth().functionIfLoaded("fluid_set_log_function");
    return forwarded
               ? reinterpret_cast<decltype(&fluid_set_log_function)>(forwarded)(level, fun, data)
               : nullptr;
}
int fluid_is_soundfont(const char* filename) {
    TONFELD_FORWARD(fluidsynth(), fluid_is_soundfont, filename);
}

fluid_settings_t* new_fluid_settings(void) {
    TONFELD_FORWARD(fluidsynth(), new_fluid_settings);
}
void delete_fluid_settings(fluid_settings_t* settings) {
    TONFELD_FORWARD(fluidsynth(), delete_fluid_settings, settings);
}
int fluid_settings_getint(fluid_settings_t* settings, const char* name, int* val) {
    TONFELD_FORWARD(fluidsynth(), fluid_settings_getint, settings, name, val);
}
int fluid_settings_setint(fluid_settings_t* settings, const char* name, int val) {
    TONFELD_FORWARD(fluidsynth(), fluid_settings_setint, settings, name, val);
}
int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double val) {
    TONFELD_FORWARD(fluidsynth(), fluid_settings_setnum, settings, name, val);
}
int fluid_settings_setstr(fluid_settings_t* settings, const char* name, const char* str) {
    TONFELD_FORWARD(fluidsynth(), fluid_settings_setstr, settings, name, str);
}

fluid_synth_t* new_fluid_synth(fluid_settings_t* settings) {
    TONFELD_FORWARD(fluidsynth(), new_fluid_synth, settings);
}
void delete_fluid_synth(fluid_synth_t* synth) {
    TONFELD_FORWARD(fluidsynth(), delete_fluid_synth, synth);
}
int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int resetPresets) {
    TONFELD_FORWARD(fluidsynth(), fluid_synth_sfload, synth, filename, resetPresets);
}
int fluid_synth_sfunload(fluid_synth_t* synth, int id, int resetPresets) {
    TONFELD_FORWARD(fluidsynth(), fluid_synth_sfunload, synth, id, resetPresets);
}
int fluid_synth_all_sounds_off(fluid_synth_t* synth, int chan) {
    TONFELD_FORWARD(fluidsynth(), fluid_synth_all_sounds_off, synth, chan);
}

fluid_player_t* new_fluid_player(fluid_synth_t* synth) {
    TONFELD_FORWARD(fluidsynth(), new_fluid_player, synth);
}
void delete_fluid_player(fluid_player_t* player) {
    TONFELD_FORWARD(fluidsynth(), delete_fluid_player, player);
}
int fluid_player_add_mem(fluid_player_t* player, const void* buffer, size_t len) {
    TONFELD_FORWARD(fluidsynth(), fluid_player_add_mem, player, buffer, len);
}
int fluid_player_play(fluid_player_t* player) {
    TONFELD_FORWARD(fluidsynth(), fluid_player_play, player);
}
int fluid_player_stop(fluid_player_t* player) {
    TONFELD_FORWARD(fluidsynth(), fluid_player_stop, player);
}
int fluid_player_join(fluid_player_t* player) {
    TONFELD_FORWARD(fluidsynth(), fluid_player_join, player);
}
int fluid_player_get_status(fluid_player_t* player) {
    TONFELD_FORWARD(fluidsynth(), fluid_player_get_status, player);
}

fluid_audio_driver_t* new_fluid_audio_driver(fluid_settings_t* settings, fluid_synth_t* synth) {
    TONFELD_FORWARD(fluidsynth(), new_fluid_audio_driver, settings, synth);
}
void delete_fluid_audio_driver(fluid_audio_driver_t* driver) {
    TONFELD_FORWARD(fluidsynth(), delete_fluid_audio_driver, driver);
}
fluid_file_renderer_t* new_fluid_file_renderer(fluid_synth_t* synth) {
    TONFELD_FORWARD(fluidsynth(), new_fluid_file_renderer, synth);
}
void delete_fluid_file_renderer(fluid_file_renderer_t* renderer) {
    TONFELD_FORWARD(fluidsynth(), delete_fluid_file_renderer, renderer);
}
int fluid_file_renderer_process_block(fluid_file_renderer_t* renderer) {
    TONFELD_FORWARD(fluidsynth(), fluid_file_renderer_process_block, renderer);
}
