// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// One of the files a run writes: its name and its whole content.
struct FileToWrite {
    std::string path;
    std::string bytes;
};

// What a run says when its files cannot all be written.
struct FilesTogetherTexts {
    // Two of the files name the same file: "the SVG and the PNG picture name the same file".
    std::string sameFile;
    // A file names the run's input, which is never written over: "it is the score being read".
    std::string input;
};

// Writes `files` so that all of them change or none does (finishTogether): every one is whole
// on disk before any takes its name, so that a late failure leaves the earlier files as they
// were. The file at `inputPath`, when given, is never written. Throws std::runtime_error
// "cannot write PATH: reason" for the first file that cannot be written.
void writeFilesTogether(const std::vector<FileToWrite>& files, const FilesTogetherTexts& texts,
                        const std::string& inputPath = {});
