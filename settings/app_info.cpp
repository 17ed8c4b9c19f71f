#include "settings/app_info.h"

wxString* g_appname = nullptr;
