// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class wxAppConsole;

// The program-wide state every window relies on: the application and vendor names, the name of
// the settings store (g_appname), the image handlers and the print settings. App::OnInit sets it
// up before anything else and App::OnExit tears it down last; the GUI tests' main() does the
// same, so the windows a test builds stand on exactly what the program's stand on.
void SetUpProgram(wxAppConsole& app);
void TearDownProgram();
