// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class wxPrintData;
class wxPageSetupDialogData;

// Printer, paper and page set-up shared by the print commands. Created by App::OnInit before
// the main window, deleted by App::OnExit.
extern wxPrintData* g_printData;
extern wxPageSetupDialogData* g_pageSetupData;
