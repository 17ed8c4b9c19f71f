// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a dialog through a real modal run, for what the modal-dialog hook cannot show: the hook
// answers in place of the dialog, so its own button handlers never run.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <functional>

namespace guitest {

template <class T>
T* OpenModalDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dlg = dynamic_cast<T*>(window); dlg && dlg->IsModal()) {
            return dlg;
        }
    }
    return nullptr;
}

// Runs `inside` once the next modal dialog of type T is open; `inside` has to close it.
template <class T>
void WhileModal(std::function<void(T*)> inside) {
    wxTheApp->CallAfter([inside] {
        T* dlg = OpenModalDialog<T>();
        if (!dlg) {
            ADD_FAILURE() << "no modal dialog open";
            return;
        }
        inside(dlg);
        if (dlg->IsModal()) {
            ADD_FAILURE() << "the dialog was left open";
            dlg->EndModal(wxID_CANCEL);
        }
    });
}

// Clicks the button of this identifier inside dlg.
inline void Press(wxWindow* dlg, int id) {
    wxWindow* button = dlg->FindWindow(id);
    ASSERT_NE(button, nullptr) << "button " << id;
    wxCommandEvent ev(wxEVT_BUTTON, id);
    ev.SetEventObject(button);
    button->ProcessWindowEvent(ev);
}

}  // namespace guitest
