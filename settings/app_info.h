// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// Program-wide strings. The maintainer, copyright, licence and web address are build settings
// (CMake cache variables TONFELD_APP_MAINT, ...), so a packager can change them without code.
constexpr const char APP_NAME[] = "Tonfeld";
constexpr const char APP_VENDOR[] = "Kestrelwork";
constexpr const char APP_VERSION[] = TONFELD_APP_VERSION;
constexpr const char APP_MAINT[] = TONFELD_APP_MAINT;
constexpr const char APP_LICENCE[] = TONFELD_APP_LICENCE;
constexpr const char APP_COPYRIGHT[] = TONFELD_APP_COPYRIGHT;
constexpr const char APP_WEBSITE[] = TONFELD_APP_WEBSITE;

// The application name handed to every settings object and the base of the single-instance
// name. Created at the start of App::OnInit, deleted in App::OnExit.
extern wxString* g_appname;
