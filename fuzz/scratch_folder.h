#pragma once

#include <string>

// A private folder for one fuzzing process, made once under the temporary folder and removed
// at exit. Every file a target writes lives in it.
const std::string& scratchFolder();

void writeWhole(const std::string& path, const std::string& text);
std::string readWhole(const std::string& path);
