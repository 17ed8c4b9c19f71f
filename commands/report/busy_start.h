// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Told once a command has passed its checks and built its sets, right before its search: the
// GUI shows its busy indicator from then on. A refused entry, or one whose sets cannot be
// built, never reaches it, so no busy indicator flashes ahead of a message box.
using BusyStart = std::function<void(const char* busyText)>;

inline void announceBusy(const BusyStart& busy, const char* busyText) {
    if (busy)
        busy(busyText);
}
