#pragma once

#include <wx/config.h>
#include <wx/log.h>

#include <memory>

// A settings object for the application named by g_appname (user file, falling back to the
// system-wide one). Each settings operation opens its own and drops it before returning, which
// flushes the store.
std::unique_ptr<wxConfigBase> OpenSettings();

// The store, opened with the toolkit's log silenced for as long as it is held. The store reports
// no errors: a file it cannot read or write leaves the values in memory as they are, and wx's own
// messages about it would only be boxes the user can do nothing about.
class QuietSettings {
public:
    QuietSettings() : m_store(OpenSettings()) {}

    wxConfigBase* operator->() const { return m_store.get(); }
    wxConfigBase& operator*() const { return *m_store; }

private:
    // Declared first: it must outlive the store, which writes on deletion.
    wxLogNull m_quiet;
    std::unique_ptr<wxConfigBase> m_store;
};
