// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tonfeld-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must end with them. It returns
    // nullptr on failure, and throwing then means no TempFolder exists without a folder.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing, and a folder that cannot be
    // removed is left as it is.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    return folderEntries(m_path);
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    // The iterator skips . and .. and throws when the folder does not exist.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

const TempFolder& processTempFolder() {
    // A function-local static is built on the first call and destroyed at exit, and destroying it
    // removes the folder.
    static const TempFolder folder;
    return folder;
}

// m_previous is initialised before the body changes folder, so it records the earlier one. If
// changing folder throws, the destructor never runs and nothing is restored.
CurrentFolder::CurrentFolder(const std::string& path) : m_previous(fs::current_path().string()) {
    fs::current_path(path);
}

CurrentFolder::~CurrentFolder() {
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open or a failed write both leave the stream failed, so this one check catches
    // either.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives the marker text instead of throwing, so a comparison fails with a
    // readable value.
    if (!in)
        return "<missing>";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
