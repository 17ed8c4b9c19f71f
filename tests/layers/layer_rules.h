// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// One row of the README's layer table. A row without a library (tests/, bench/, fuzz/) names
// folders that are not a layer: nothing may use them.
struct Layer {
    std::string folder;  // without the trailing slash: "commands/report"
    std::string library;
    std::set<std::string> uses;  // layer folders, "std", "POSIX" and external names ("cairo")
};

// The rows of the table headed `folder | library | what | uses`, in the README's order, one per
// folder. Throws std::runtime_error when there is no such table or a row is not four cells.
std::vector<Layer> readLayerTable(const std::string& markdown);

struct SourceFile {
    std::string path;  // from the project root: "drawing/clock_subject.h"
    std::string text;
};

// Every finding about the layers' sources against the table, each a whole line naming the file,
// the line and the include: a use the table does not allow, a use it names that no file makes,
// a name it cannot mean, a layer listed before one it uses.
std::vector<std::string> includeFindings(const std::vector<Layer>& table,
                                         const std::vector<SourceFile>& sources);

// The link graph as CMake holds it once every layer has stated its links (lines
// "target NAME TYPE", "link NAME ITEM" for LINK_LIBRARIES, "interface NAME ITEM" for
// INTERFACE_LINK_LIBRARIES, "option NAME VALUE").
struct LinkGraph {
    struct Target {
        std::string type;  // STATIC_LIBRARY, EXECUTABLE, INTERFACE_LIBRARY, ...
        std::vector<std::string> links;
        std::vector<std::string> interfaceLinks;
    };
    std::map<std::string, Target> targets;
    std::map<std::string, std::string> options;
};

LinkGraph readLinkGraph(const std::string& text);

// Every difference between the table's uses and what each layer's library links: a link the
// table does not name, a use the library does not link, and a link whose PUBLIC or PRIVATE does
// not follow from the sources (PUBLIC exactly when a header of the layer includes it).
std::vector<std::string> linkFindings(const std::vector<Layer>& table, const LinkGraph& graph,
                                      const std::vector<SourceFile>& sources);
