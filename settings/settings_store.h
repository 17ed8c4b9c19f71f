// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/confbase.h>
#include <wx/log.h>
#include <wx/string.h>

// The settings store of a run: the user's file (~/.config/Tonfeld/Tonfeld.conf, see
// settings_place.h), read once and kept in memory, and written back after every use that
// changed something. It is read again only when the file has changed on disk since (another
// program, a test). While there is no file there, a store at the earlier place (~/.Tonfeld) is
// copied over and read from the copy; the earlier file is never changed or removed, and when no
// copy can be made it is read where it is and the run writes nothing. The store never reports
// an error through the toolkit: a file it cannot read cleanly (damaged, unreadable, not a plain
// file, or larger than any store the program writes), at either place, is left exactly as it
// is and the defaults stand in for its values. At the store's place whatever the run changes
// then stays in memory; an earlier store that cannot be read gives way to a fresh store at the
// new place, of which TakeSettingsNotice() tells once.
//
// One use of the store; the toolkit's log is silent while it lasts.
class SettingsAccess {
public:
    SettingsAccess();
    ~SettingsAccess();
    SettingsAccess(const SettingsAccess&) = delete;
    SettingsAccess& operator=(const SettingsAccess&) = delete;

    wxConfigBase* operator->() const { return m_config; }
    wxConfigBase& operator*() const { return *m_config; }

private:
    const wxLogNull m_quiet;
    wxConfigBase* m_config;
};

// A use of the store, with the toolkit's log silenced for as long as it is held.
using QuietSettings = SettingsAccess;

// The settings of the application named by g_appname (user file, falling back to the
// system-wide one). Each settings operation opens its own use and drops it before returning,
// which writes what it changed.
SettingsAccess OpenSettings();

// The line for the Messages list when the earlier store could not be read and a fresh one was
// started in its stead; empty otherwise, and once it has been taken.
wxString TakeSettingsNotice();
