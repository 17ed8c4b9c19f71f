// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A path of a corpus that gave nothing, and why.
struct CorpusFailure {
    std::string file;     // as found, or as given
    std::string problem;  // without the file: "not readable as XML"
};

struct ScoreFileList {
    // Sorted by their bytes, each once.
    std::vector<std::string> files;
    // The folders that could not be listed, sorted.
    std::vector<CorpusFailure> failures;
};

// Whether a file found in a folder is taken for a score: its name ends in .musicxml, .xml,
// .mxl, .mid or .midi, in any case.
bool isScoreFileName(const std::string& name);

// The score files `paths` name: a path that is not a folder is taken as it is, whatever its name
// (the reader says what is wrong with it); a folder gives every score file below it, hidden
// files and folders and links to folders left out, so a link cannot lead the walk in a circle.
ScoreFileList findScoreFiles(const std::vector<std::string>& paths);
