// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the GUI tests: a wx application without the program's start-up, every wx
// assertion turned into a test failure, and the program-wide state App::OnInit sets up.
#include <gtest/gtest.h>

#include <wx/app.h>

#include "app/program_setup.h"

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
    SetUpProgram(*wxTheApp);

    const int rc = RUN_ALL_TESTS();

    TearDownProgram();
    wxEntryCleanup();
    return rc;
}
