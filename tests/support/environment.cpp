// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/environment.h"

#include <cstdlib>

void Environment::Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Each call saves the value it finds, so setting one name twice saves it twice, and a missing
    // variable is saved as nullopt.
    m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

Environment::~Environment() {
    // Restoring in reverse writes the earliest saved value last, which is the value from before
    // the first Set.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second) {
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        } else {
            ::unsetenv(it->first.c_str());
        }
    }
}
