// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the report pane gives up: editing keys that would change the report, and keys that
// belong to the main window's menu accelerators.
#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>

#include "editor/edit.h"

namespace {

struct KeyBinding {
    int key;
    int modifiers;  // the control's wxSTC_KEYMOD_* bits
};
const KeyBinding kRemovedKeys[] = {
    {WXK_TAB, wxSTC_KEYMOD_NORM},
    {WXK_TAB, wxSTC_KEYMOD_SHIFT},
    {'A', wxSTC_KEYMOD_CTRL},
    {'C', wxSTC_KEYMOD_CTRL},
    {'D', wxSTC_KEYMOD_CTRL},
    {'D', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT},
    {'F', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_ALT},
    {'L', wxSTC_KEYMOD_CTRL},
    {'L', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT},
    {'T', wxSTC_KEYMOD_CTRL},
    {'T', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT},
    {'U', wxSTC_KEYMOD_CTRL},
    {'U', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT},
    {'V', wxSTC_KEYMOD_CTRL},
    {'X', wxSTC_KEYMOD_CTRL},
    {'Y', wxSTC_KEYMOD_CTRL},
    {'Z', wxSTC_KEYMOD_CTRL},
};

bool IsRemoved(int key, int modifiers) {
    for (const KeyBinding& k : kRemovedKeys) {
        if (k.key == key && k.modifiers == modifiers)
            return true;
    }
    return false;
}

bool Carries(const wxMenu* menu, int key, int accelFlags) {
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu() && Carries(item->GetSubMenu(), key, accelFlags))
            return true;
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel && accel->GetKeyCode() == key && accel->GetFlags() == accelFlags)
            return true;
    }
    return false;
}

// Whether a menu item of the frame that holds `window` has this key as its accelerator.
bool MenuBarCarries(wxWindow* window, int key, int accelFlags) {
    const auto* frame = wxDynamicCast(wxGetTopLevelParent(window), wxFrame);
    const wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (!bar)
        return false;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
        if (Carries(bar->GetMenu(i), key, accelFlags))
            return true;
    }
    return false;
}

}  // namespace

void Edit::RemoveKeyBindings() {
    for (const KeyBinding& k : kRemovedKeys)
        CmdKeyClear(k.key, k.modifiers);
}

bool Edit::ProcessEvent(wxEvent& event) {
    // Clearing a binding gives the key the control's null command, which the control still
    // counts as handled: without this the key would never reach the menu accelerators.
    if (event.GetEventType() == wxEVT_KEY_DOWN) {
        const auto& key = static_cast<const wxKeyEvent&>(event);
        const int code = key.GetKeyCode();
        int modifiers = 0;
        int accelFlags = 0;
        if (key.ControlDown()) {
            modifiers |= wxSTC_KEYMOD_CTRL;
            accelFlags |= wxACCEL_CTRL;
        }
        if (key.ShiftDown()) {
            modifiers |= wxSTC_KEYMOD_SHIFT;
            accelFlags |= wxACCEL_SHIFT;
        }
        if (key.AltDown()) {
            modifiers |= wxSTC_KEYMOD_ALT;
            accelFlags |= wxACCEL_ALT;
        }
        if (IsRemoved(code, modifiers) && MenuBarCarries(this, code, accelFlags))
            return false;
    }
    return wxStyledTextCtrl::ProcessEvent(event);
}
