// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"

#include "app/message_board.h"
#include "app/set_inspector.h"
#include "app/workspace_marks.h"
#include "editor/edit.h"
#include "settings/sound_prefs.h"
#include "sound/synth/live_player.h"
#include "sound/synth/sound_font.h"

#include <wx/intl.h>

#include <stdexcept>

// Tools > Play and Stop: the set or row under the Workspace caret, as the clock finds it
// (WorkspaceMarks), or the set inspector's set while the keyboard is there, sounds on
// FluidSynth's own audio thread; the window only starts and stops it. What keeps it from sounding
// is a line in Messages, never a box.

namespace {

// Twelve pitch classes are a row, in the line's order; fewer a set, played from its normal order.
PlaySubject SubjectOf(const PcSequence& named) {
    if (named.size() == 12) {
        TwelveToneRow::Order order{};
        for (unsigned int i = 0; i < 12; ++i)
            order[i] = static_cast<std::uint8_t>(named[i]);
        return rowSubject(TwelveToneRow(order));
    }
    return setSubject(named.mask());
}

}  // namespace

void AppFrame::OnPlay(wxCommandEvent&) {
    // With the keyboard in the set inspector, its set; else the set of the line under the caret.
    std::optional<PcSequence> named;
    for (wxWindow* w = wxWindow::FindFocus(); w != nullptr; w = w->GetParent()) {
        if (w == m_setInspector) {
            named = m_setInspector->Set();
            break;
        }
    }
    if (!named)
        named = m_workspaceMarks->NamedAtCaret();
    if (!named || named->empty()) {
        m_msgBoard->Append(_("Nothing to play: the line under the caret names no set or row"));
        return;
    }
    PlaySettings settings;
    settings.tempo = g_SoundPrefs.tempo;
    settings.program = g_SoundPrefs.program - 1;
    try {
        if (!m_player)
            m_player = std::make_unique<LivePlayer>();
        m_player->start(perform(SubjectOf(*named), settings),
                        findSoundFont(g_SoundPrefs.soundFont.utf8_string()));
    } catch (const std::runtime_error& error) {
        wxString line = _("Cannot play: ") + wxString::FromUTF8(error.what());
        if (std::string(error.what()) == kNoAudioDevice)
            line += _("; tonfeld-cli play ENTRY --wav FILE writes the sound to a file");
        m_msgBoard->Append(line);
    }
}

void AppFrame::OnStop(wxCommandEvent&) {
    if (m_player)
        m_player->stop();
}

void AppFrame::OnStopUI(wxUpdateUIEvent& event) {
    event.Enable(m_player && m_player->playing());
}
