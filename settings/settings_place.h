// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// Where the user's settings store lives: the application's folder in the configuration folder
// of the XDG base directories ($XDG_CONFIG_HOME, or ~/.config when that is unset, empty or not
// an absolute path, which the XDG rules say to ignore), holding <app>.conf, the name the
// toolkit's XDG file layout gives a configuration file: ~/.config/Tonfeld/Tonfeld.conf.
wxString SettingsFilePath(const wxString& appName);

// Where earlier versions kept the store, the toolkit's classic dot file in the home folder
// (~/.Tonfeld). It is read once to be carried over and never changed or removed.
wxString EarlierSettingsFilePath(const wxString& appName);

// Makes the folder that holds `settingsFile`, and the configuration folder above it when that
// is missing too, each private to the user. Nothing higher up is made: a home folder that does
// not exist stays so. True when the folder is there afterwards.
bool MakeSettingsFolder(const wxString& settingsFile);
