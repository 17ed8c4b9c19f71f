// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/text_history.h"

#include <wx/confbase.h>

// Index 3 under prefix P gives key "P3", which Load reads and Store writes.
wxString TextHistory::Key(size_t index) const {
    return m_keyPrefix + wxString::Format("%d", int(index));
}

void TextHistory::Load(wxConfigBase& store) {
    // Without this, a second Load would append the stored texts after the ones already held.
    if (!m_entries.empty()) {
        return;
    }
    for (size_t i = 0; i < kMaxEntries; ++i) {
        wxString text;
        if (store.Read(Key(i), &text)) {
            m_entries.Add(text);
        }
    }
}

void TextHistory::Store(wxConfigBase& store) const {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        store.Write(Key(i), m_entries[i]);
    }
}

void TextHistory::Update(const wxString& text) {
    if (text.empty()) {
        return;
    }
    const int existing = m_entries.Index(text, /*bCase=*/true);
    if (existing != wxNOT_FOUND) {
        m_entries.RemoveAt(existing);
    }
    // Only a new text reaches this with a full list, since a text already present was removed
    // above; dropping the last, oldest entry keeps the list at kMaxEntries or fewer.
    if (m_entries.size() == kMaxEntries) {
        m_entries.RemoveAt(kMaxEntries - 1);
    }
    m_entries.Insert(text, 0);
}
