// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxServerBase;

// The socket through which a second start asks the running program for its window: in the
// user's runtime folder, and only when that folder is the user's own and closed to everyone
// else, so that no other user can reach the socket or put one of their own in its place.
// Empty otherwise: a second start is then refused with a message.
wxString InstanceSocketPath(const wxString& name);

// Held by the running program: calls `showWindow` (from the event loop) whenever a later start
// asks for the window. Listens at nothing when `path` is empty or cannot be listened at.
class InstanceListener {
public:
    InstanceListener(const wxString& path, std::function<void()> showWindow);
    ~InstanceListener();
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;

    bool IsListening() const { return m_server != nullptr; }

private:
    std::unique_ptr<wxServerBase> m_server;
};

// Asks the program listening at `path` to bring its window to the front. False when none
// answered: no path, nobody listening, or a program that does not know the question.
bool AskRunningInstanceForItsWindow(const wxString& path);
