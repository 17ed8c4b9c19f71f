// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_setup.h"

#include "app/print_settings.h"
#include "settings/app_info.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/image.h>

// Names the program first, then allocates g_appname and the print settings, each of which
// TearDownProgram frees.
void SetUpProgram(wxAppConsole& app) {
    app.SetAppName(APP_NAME);
    app.SetVendorName(APP_VENDOR);
    g_appname = new wxString(APP_NAME);
    // Registers every built-in image format handler, so images of those formats can be loaded.
    wxInitAllImageHandlers();
    g_printData = new wxPrintData;
    g_pageSetupData = new wxPageSetupDialogData;
}

// Nulls each pointer after deleting it, so a second call deletes nothing twice.
void TearDownProgram() {
    delete g_appname;
    g_appname = nullptr;
    delete g_printData;
    g_printData = nullptr;
    delete g_pageSetupData;
    g_pageSetupData = nullptr;
}
