// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/app_info.h"

wxString* g_appname = nullptr;
