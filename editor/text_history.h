// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;

// A list of recently used texts, most recent first, without duplicates (compared
// case-sensitively), kept in the settings store under keyPrefix + index.
class TextHistory {
public:
    static constexpr size_t kMaxEntries = 10;

    explicit TextHistory(const wxString& keyPrefix) : m_keyPrefix(keyPrefix) {}

    // Reads the stored texts, only while the list is still empty; missing keys leave no gaps.
    void Load(wxConfigBase& store);
    // Writes every entry; stored keys beyond the list's length are left as they are.
    void Store(wxConfigBase& store) const;
    // Moves text to the front; an empty text changes nothing.
    void Update(const wxString& text);

    const wxArrayString& Entries() const { return m_entries; }

private:
    wxString Key(size_t index) const;

    wxString m_keyPrefix;
    wxArrayString m_entries;
};
