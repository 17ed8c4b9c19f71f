// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/corpus/corpus_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Walks both strings from their ends and lower-cases only the characters of `name`, so `end` must
// already be lower case, as every suffix in isScoreFileName is; "Song.MXL" ends with ".mxl".
bool endsWithNoCase(const std::string& name, const std::string& end) {
    // A name shorter than the suffix cannot end with it, and the check keeps the reverse walk
    // inside `name`.
    if (name.size() < end.size())
        return false;
    return std::equal(end.rbegin(), end.rend(), name.rbegin(), [](char e, char n) {
        return e == std::tolower(static_cast<unsigned char>(n));
    });
}

// The system's reason as the readers write it: "Permission denied".
std::string reasonOf(const std::error_code& error) {
    return "cannot list the folder (" + error.message() + ")";
}

// Lists one folder and keeps its score files, then walks its subfolders only after this listing is
// done; a folder that cannot be opened, or whose listing breaks off, becomes a failure.
void walkFolder(const fs::path& folder, ScoreFileList& found) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        found.failures.push_back({folder.string(), reasonOf(error)});
        return;
    }
    std::vector<fs::path> folders;
    // increment(error) reports a failed step through `error` instead of throwing; the loop stops
    // and the failure is recorded below.
    for (const fs::directory_iterator end; entries != end; entries.increment(error)) {
        if (error)
            break;
        const fs::path& path = entries->path();
        const std::string name = path.filename().string();
        // Names starting with '.' are skipped, whether files or folders.
        if (name.empty() || name[0] == '.')
            continue;
        // A link is followed to a file, never to a folder.
        std::error_code kindError;
        // symlink_status looks at the entry itself, so a link to a folder is not queued here; an
        // entry whose kind cannot be read goes on to the file checks.
        const fs::file_status own = entries->symlink_status(kindError);
        if (!kindError && fs::is_directory(own)) {
            folders.push_back(path);
            continue;
        }
        if (!isScoreFileName(name))
            continue;
        // status follows a link: one that leads to a folder is dropped, while one whose target
        // cannot be checked is still listed.
        const fs::file_status target = entries->status(kindError);
        if (kindError || !fs::is_directory(target))
            found.files.push_back(path.string());
    }
    if (error)
        found.failures.push_back({folder.string(), reasonOf(error)});
    for (const fs::path& inner : folders)
        walkFolder(inner, found);
}

}  // namespace

bool isScoreFileName(const std::string& name) {
    for (const char* end : {".musicxml", ".xml", ".mxl", ".mid", ".midi"}) {
        if (endsWithNoCase(name, end))
            return true;
    }
    return false;
}

// A path that fails the folder check, an error included, goes in as a file.
ScoreFileList findScoreFiles(const std::vector<std::string>& paths) {
    ScoreFileList found;
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error))
            walkFolder(path, found);
        else
            found.files.push_back(path);
    }
    // Sorting before unique drops only identical strings: "a/x.mid" and "./a/x.mid" stay two
    // entries.
    std::sort(found.files.begin(), found.files.end());
    found.files.erase(std::unique(found.files.begin(), found.files.end()), found.files.end());
    std::sort(found.failures.begin(), found.failures.end(),
              [](const CorpusFailure& a, const CorpusFailure& b) { return a.file < b.file; });
    return found;
}
