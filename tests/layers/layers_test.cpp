// SPDX-License-Identifier: GPL-3.0-or-later
// The project's layers against the README's layer table: every include of every layer's
// sources, and the link graph CMake built from the layers' CMakeLists.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/layers/layer_rules.h"

namespace fs = std::filesystem;

namespace {

// TONFELD_SOURCE_DIR comes from the build; every table folder and reported path is taken from this
// root.
const fs::path kRoot = TONFELD_SOURCE_DIR;

// Reads the bytes unchanged; a file that cannot be opened throws and fails the test that asked for
// it.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only these four extensions count as C++ sources; anything else in a layer folder is ignored.
bool isSource(const fs::path& path) {
    const auto extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

// A build tree inside the project holds generated sources of no layer.
bool isBuildTree(const fs::path& folder) {
    return fs::exists(folder / "CMakeCache.txt");
}

// Stops at the first source found, so large folders of other files cost a full walk only when they
// hold none.
bool holdsSources(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isSource(entry.path()))
            return true;
    }
    return false;
}

// Every C++ file under the table's layer folders, by its path from the project root.
std::vector<SourceFile> layerSources(const std::vector<Layer>& table) {
    std::vector<std::string> paths;
    for (const auto& row : table) {
        const fs::path folder = kRoot / row.folder;
        // Rows without a library name no layer, and a folder missing on disk is skipped instead of
        // making the iterator throw; the table check then reports that such a layer holds no
        // source file.
        if (row.library.empty() || !fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && isSource(entry.path()))
                paths.push_back(entry.path().lexically_relative(kRoot).generic_string());
        }
    }
    // commands/ walks commands/report/ too.
    std::sort(paths.begin(), paths.end());
    // A nested layer is walked both by itself and by its parent folder, so sorting and dropping
    // duplicates keeps each file once.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<SourceFile> sources;
    for (const auto& path : paths)
        sources.push_back({path, readText(kRoot / path)});
    return sources;
}

std::vector<Layer> readmeTable() {
    return readLayerTable(readText(kRoot / "README.md"));
}

TEST(Layers, EveryIncludeIsAUseTheReadmeTableAllows) {
    const auto table = readmeTable();
    for (const auto& finding : includeFindings(table, layerSources(table)))
        ADD_FAILURE() << finding;
}

TEST(Layers, TheReadmeTableIsTheLinkGraph) {
    const auto table = readmeTable();
    // TONFELD_LINK_GRAPH is a path given by the build to the file of graph lines.
    const auto graph = readLinkGraph(readText(TONFELD_LINK_GRAPH));
    for (const auto& finding : linkFindings(table, graph, layerSources(table)))
        ADD_FAILURE() << finding;
}

TEST(Layers, EveryFolderWithSourcesIsInTheReadmeTable) {
    const auto table = readmeTable();
    // Only top-level folders are checked; hidden ones and build trees inside the root are skipped.
    for (const auto& entry : fs::directory_iterator(kRoot)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name[0] == '.' || isBuildTree(entry.path()))
            continue;
        const bool listed = std::any_of(table.begin(), table.end(), [&](const Layer& row) {
            // The folder counts as listed when a row names it or a folder under it, e.g. a row
            // commands/report lists commands.
            return row.folder == name || row.folder.rfind(name + "/", 0) == 0;
        });
        // An unlisted folder fails only if it holds C++ sources, so folders of other files need no
        // row.
        if (!listed && holdsSources(entry.path()))
            ADD_FAILURE() << name
                          << "/ holds C++ sources but is no row of the README's layer table";
    }
}

}  // namespace
