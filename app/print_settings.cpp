// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print_settings.h"

// Null until SetUpProgram creates both; TearDownProgram deletes them and nulls them again.
wxPrintData* g_printData = nullptr;
wxPageSetupDialogData* g_pageSetupData = nullptr;
