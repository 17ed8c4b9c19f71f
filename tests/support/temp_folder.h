// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A fresh folder under the system's temporary folder (TMPDIR), removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Names of the entries, sorted, hidden ones included.
    std::vector<std::string> entries() const;

private:
    std::string m_path;
};

// Names of the entries of `folder`, sorted, hidden ones included.
std::vector<std::string> folderEntries(const std::string& folder);

// One folder for the whole process, made on first use and removed at exit: for the fuzz
// targets, which run one input after another in the same process.
const TempFolder& processTempFolder();

// Makes `path` the current folder for as long as it lives, for commands that name their files
// relative to it; the earlier current folder comes back afterwards.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& path);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::string m_previous;
};

// Writes the whole file, replacing any earlier one; throws when that fails.
void writeFile(const std::string& path, const std::string& text);
// The whole file, or "<missing>" when it cannot be read.
std::string readFile(const std::string& path);
