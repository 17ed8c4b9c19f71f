// The main() of the GUI tests: a wx application without the program's start-up, every wx
// assertion turned into a test failure, and the globals App::OnInit would create.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/image.h>

#include "app/print_settings.h"
#include "settings/app_info.h"

namespace {

void AssertToFailure(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(AssertToFailure);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        return 2;
    }
    wxTheApp->SetAppName(APP_NAME);
    wxTheApp->SetVendorName(APP_VENDOR);
    g_appname = new wxString(APP_NAME);
    wxInitAllImageHandlers();
    g_printData = new wxPrintData;
    g_pageSetupData = new wxPageSetupDialogData;

    const int rc = RUN_ALL_TESTS();

    delete g_pageSetupData;
    delete g_printData;
    delete g_appname;
    g_appname = nullptr;
    wxEntryCleanup();
    return rc;
}
