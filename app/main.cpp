// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

wxIMPLEMENT_APP(App);
