// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/layers/layer_rules.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

// What lies outside the project, as the table names it: the headers that stand for it (an
// include <...> starting with the text) and the CMake target that brings it. Any other <...>
// include is the standard library's, open to every layer.
const struct {
    // Matched by externalOfHeader as a prefix of the text inside <...>, first match in table
    // order, so "sys/" covers every header under sys/.
    const char* header;
    // The same names appear in kExternalTargets; that shared name is how an include and a link
    // item meet in a row's uses.
    const char* name;
} kExternalHeaders[] = {
    {"wx/", "wx"},
    {"cairo", "cairo"},
    {"pugixml.hpp", "pugixml"},
    {"zip.h", "libzip"},
    {"nlohmann/", "nlohmann-json"},
    {"fluidsynth.h", "FluidSynth"},
    {"sys/", "POSIX"},
    {"unistd.h", "POSIX"},
    {"fcntl.h", "POSIX"},
    {"dlfcn.h", "POSIX"},
};

// Link items CMake reports, mapped to the external names; both pugixml targets count as pugixml.
// POSIX has no entry here.
const struct {
    const char* target;
    const char* name;
} kExternalTargets[] = {
    {"tonfeld_wx", "wx"},
    {"PkgConfig::CAIRO", "cairo"},
    {"pugixml::pugixml", "pugixml"},
    {"pugixml::static", "pugixml"},
    {"PkgConfig::LIBZIP", "libzip"},
    {"nlohmann_json::nlohmann_json", "nlohmann-json"},
    {"PkgConfig::FLUIDSYNTH", "FluidSynth"},
};

// Uses without a link: the C++ library, open to every layer, and the system's own calls.
const char kStd[] = "std";
// A use that needs no link (see needsLink); it is not in kExternalTargets, so includeFindings
// accepts it by name.
const char kPosix[] = "POSIX";

// Placed in every finding that blames the table rather than the code.
const char kTable[] = "the README's layer table";

// Strips spaces, tabs and carriage returns at both ends; an all-blank string gives empty. Example:
// " a b\r" gives "a b".
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// getline drops each newline, so a final newline adds no empty line, while blank lines in between
// stay as empty strings.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// True when the first non-blank character is a bar; rfind from position 0 looks only at that
// position.
bool isTableRow(const std::string& line) {
    return trim(line).rfind('|', 0) == 0;
}

// Callers pass only lines isTableRow accepts, so substr(1) has a character to skip. The leading
// bar and one trailing bar go, then each bar splits: "| a | b |" gives {"a", "b"}.
std::vector<std::string> cellsOf(const std::string& line) {
    std::string row = trim(line).substr(1);
    if (!row.empty() && row.back() == '|')
        row.pop_back();
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (auto bar = row.find('|'); bar != std::string::npos; bar = row.find('|', start)) {
        cells.push_back(trim(row.substr(start, bar - start)));
        start = bar + 1;
    }
    cells.push_back(trim(row.substr(start)));
    return cells;
}

// Collects the text between backtick pairs in order; an unpaired last backtick is ignored.
// "`core/` and `wx`" gives {"core/", "wx"}.
std::vector<std::string> backticked(const std::string& cell) {
    std::vector<std::string> names;
    for (auto open = cell.find('`'); open != std::string::npos;) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string::npos)
            break;
        names.push_back(cell.substr(open + 1, close - open - 1));
        open = cell.find('`', close + 1);
    }
    return names;
}

// "commands/report/" becomes "commands/report", so folders compare with paths by appending a
// single "/".
std::string withoutSlash(std::string folder) {
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Splits the uses cell at commas, drops backticks and trailing slashes and skips empty pieces; the
// set sorts names and collapses duplicates. "`core/`, wx" gives {"core", "wx"}.
std::set<std::string> usesOf(const std::string& cell) {
    std::set<std::string> uses;
    std::istringstream in(cell);
    for (std::string name; std::getline(in, name, ',');) {
        name.erase(std::remove(name.begin(), name.end(), '`'), name.end());
        name = withoutSlash(trim(name));
        if (!name.empty())
            uses.insert(name);
    }
    return uses;
}

// Names in set order separated by ", ", or "nothing" for an empty set, for the text of findings.
std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The row whose folder holds `path`; the deepest one, so that commands/report/ is a layer of its
// own inside commands/.
const Layer* rowHolding(const std::string& path, const std::vector<Layer>& table) {
    // The appended "/" keeps folder "core" from holding "core2/x.h"; of rows commands and
    // commands/report, "commands/report/a.h" goes to the longer, and equal lengths keep the first.
    const Layer* found = nullptr;
    for (const auto& row : table) {
        if (startsWith(path, row.folder + "/") &&
            (!found || row.folder.size() > found->folder.size()))
            found = &row;
    }
    return found;
}

// Only rows with a library count; a row naming folders without a library is not a layer another
// row can use.
const Layer* layerWithFolder(const std::string& folder, const std::vector<Layer>& table) {
    for (const auto& row : table) {
        if (row.folder == folder && !row.library.empty())
            return &row;
    }
    return nullptr;
}

// First prefix match in kExternalHeaders, otherwise std: "sys/stat.h" gives POSIX, "vector" gives
// std.
std::string externalOfHeader(const std::string& header) {
    for (const auto& external : kExternalHeaders) {
        if (startsWith(header, external.header))
            return external.name;
    }
    return kStd;
}

// True only for names in kExternalTargets; std and POSIX are not among them.
bool isExternalName(const std::string& name) {
    return std::any_of(std::begin(kExternalTargets), std::end(kExternalTargets),
                       [&](const auto& e) { return name == e.name; });
}

// One include directive: its 1-based line, whether it used quotes or angle brackets, and the text
// between them; text() rebuilds the directive in one spacing for findings.
struct Include {
    int line = 0;
    bool quoted = false;
    std::string header;

    std::string text() const {
        return "#include " + std::string(quoted ? "\"" : "<") + header + (quoted ? "\"" : ">");
    }
};

// Blanks are allowed around '#' and after "include"; a directive whose header has no closing
// delimiter is skipped. Line numbers count every line of the text from 1.
std::vector<Include> includesOf(const std::string& text) {
    std::vector<Include> includes;
    const auto lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string rest = trim(lines[i]);
        if (rest.empty() || rest[0] != '#')
            continue;
        rest = trim(rest.substr(1));
        if (!startsWith(rest, "include"))
            continue;
        rest = trim(rest.substr(7));
        if (rest.empty() || (rest[0] != '"' && rest[0] != '<'))
            continue;
        const auto close = rest.find(rest[0] == '"' ? '"' : '>', 1);
        if (close == std::string::npos)
            continue;
        includes.push_back({static_cast<int>(i + 1), rest[0] == '"', rest.substr(1, close - 1)});
    }
    return includes;
}

// What one include uses: the folder of a row, an external name, "std", or nothing the table
// can name (empty).
std::string useOf(const Include& include, const Layer& own, const std::vector<Layer>& table) {
    // A header under a table folder names that folder whatever its delimiters; a quoted name
    // without "/" is taken as the layer's own; any other quoted one is empty and becomes a
    // finding. Example: "app/app_frame.h" gives "app", <wx/log.h> gives "wx".
    if (const Layer* row = rowHolding(include.header, table))
        return row->folder;
    if (include.quoted)
        return include.header.find('/') == std::string::npos ? own.folder : std::string();
    return externalOfHeader(include.header);
}

// Looks at the text from the last dot: ".h" and ".hpp" count, a path without a dot does not.
bool isHeader(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = path.substr(dot);
    return extension == ".h" || extension == ".hpp";
}

// What the layers' sources include, and the findings of their includes.
struct Survey {
    // For each layer folder, every name its files use and the first of its headers that uses it
    // (empty when only source files do): the link is PUBLIC exactly when there is one.
    std::map<std::string, std::map<std::string, std::string>> used;
    // Source files counted per layer folder; includeFindings reports a row with a library and no
    // count here.
    std::map<std::string, int> files;
    std::vector<std::string> findings;
};

// Sources outside every row, or in a row without a library, are skipped, and includes of the layer
// itself or of std are not recorded; every other use is recorded even when the table forbids it.
Survey survey(const std::vector<Layer>& table, const std::vector<SourceFile>& sources) {
    Survey result;
    for (const auto& source : sources) {
        const Layer* layer = rowHolding(source.path, table);
        if (!layer || layer->library.empty())
            continue;
        ++result.files[layer->folder];
        for (const auto& include : includesOf(source.text)) {
            const std::string name = useOf(include, *layer, table);
            const std::string where =
                source.path + ":" + std::to_string(include.line) + ": " + include.text() + ": ";
            if (name.empty()) {
                result.findings.push_back(where + "names no folder of " + kTable);
                continue;
            }
            if (name == layer->folder || name == kStd)
                continue;
            // operator[] creates the entry with an empty header, which marks a use by source files
            // only; the first header path in source order is kept and later ones do not replace
            // it.
            std::string& header = result.used[layer->folder][name];
            if (header.empty() && isHeader(source.path))
                header = source.path;
            if (!layer->uses.count(name)) {
                result.findings.push_back(where + layer->folder + " may not use " + name + " (" +
                                          kTable + " gives " + layer->folder + ": " +
                                          joined(layer->uses) + ")");
            }
        }
    }
    return result;
}

// Every use except std and POSIX must show up among the names a library links.
bool needsLink(const std::string& name) {
    return name != kStd && name != kPosix;
}

// "$<LINK_ONLY:x>" gives "x", anything else empty; linkFindings skips interface items of that
// form.
std::string linkOnlyTarget(const std::string& item) {
    const std::string open = "$<LINK_ONLY:";
    if (startsWith(item, open) && item.back() == '>')
        return item.substr(open.size(), item.size() - open.size() - 1);
    return {};
}

// The name the table gives a link item, or empty.
std::string nameOfTarget(const std::string& target, const std::vector<Layer>& table) {
    // External targets first, then row libraries; an empty result is reported by linkFindings as
    // an unknown item.
    for (const auto& external : kExternalTargets) {
        if (target == external.target)
            return external.name;
    }
    for (const auto& row : table) {
        if (!row.library.empty() && row.library == target)
            return row.folder;
    }
    return {};
}

// Inverse of nameOfTarget for messages: an external name gives its first target, a layer folder
// its library, anything else the name itself.
std::string libraryOf(const std::string& name, const std::vector<Layer>& table) {
    for (const auto& external : kExternalTargets) {
        if (name == external.name)
            return external.target;
    }
    const Layer* row = layerWithFolder(name, table);
    return row ? row->library : name;
}

// CMake's library target types; other targets, such as executables, skip the visibility check in
// linkFindings.
bool isLibrary(const std::string& type) {
    return type == "STATIC_LIBRARY" || type == "SHARED_LIBRARY" || type == "OBJECT_LIBRARY" ||
           type == "MODULE_LIBRARY";
}

}  // namespace

// Finds the first row whose cells are exactly the header, steps over it and the separator row, and
// reads rows until the first line that is not one. The "what" cell is not read; a row without a
// library may list several folders, each becoming a layer with an empty library.
std::vector<Layer> readLayerTable(const std::string& markdown) {
    const auto lines = splitLines(markdown);
    const std::vector<std::string> header{"folder", "library", "what", "uses"};
    const auto start = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return isTableRow(line) && cellsOf(line) == header;
    });
    if (start == lines.end())
        throw std::runtime_error("no table headed | folder | library | what | uses |");
    std::vector<Layer> table;
    // The step is clamped to the lines left, so a header on the last line ends the loop at once
    // instead of stepping past the end.
    for (auto it = std::next(start, std::min<std::ptrdiff_t>(2, lines.end() - start));
         it != lines.end() && isTableRow(*it); ++it) {
        const auto cells = cellsOf(*it);
        if (cells.size() != header.size())
            throw std::runtime_error("a row of the layer table without four cells: " + *it);
        const auto folders = backticked(cells[0]);
        const auto libraries = backticked(cells[1]);
        if (folders.empty() || libraries.size() > 1 || (!libraries.empty() && folders.size() > 1))
            throw std::runtime_error(
                "a row of the layer table without one folder for its one library: " + *it);
        for (const auto& folder : folders) {
            table.push_back({withoutSlash(folder), libraries.empty() ? "" : libraries.front(),
                             usesOf(cells[3])});
        }
    }
    // A header followed only by its separator row also ends here.
    if (table.empty())
        throw std::runtime_error("the layer table has no rows");
    return table;
}

// On top of the survey's findings, each row with a library needs source files, and each of its
// uses other than std must be a known name, be included by some file of the folder, and if it is a
// layer stand earlier in the table.
std::vector<std::string> includeFindings(const std::vector<Layer>& table,
                                         const std::vector<SourceFile>& sources) {
    Survey found = survey(table, sources);
    std::vector<std::string>& findings = found.findings;
    for (auto row = table.begin(); row != table.end(); ++row) {
        if (row->library.empty())
            continue;
        // An empty folder skips the checks of its uses, each of which would otherwise also be
        // reported as unused.
        if (!found.files.count(row->folder)) {
            findings.push_back(std::string(kTable) + " names " + row->folder +
                               ", which holds no source file");
            continue;
        }
        for (const auto& name : row->uses) {
            if (name == kStd)
                continue;
            const Layer* used = layerWithFolder(name, table);
            if (!used && !isExternalName(name) && name != kPosix) {
                findings.push_back(std::string(kTable) + " gives " + row->folder + " the use " +
                                   name + ", which is neither a layer of the table nor std, " +
                                   "POSIX or an external library the check knows");
                continue;
            }
            if (!found.used[row->folder].count(name)) {
                findings.push_back(std::string(kTable) + " gives " + row->folder + " the use " +
                                   name + ", but no file of " + row->folder + " includes it");
            }
            // Searches only the rows before this one by address; reaching row means the used layer
            // is listed at or after it, so a row that names its own folder is reported too.
            if (used && std::find_if(table.begin(), row, [&](const Layer& earlier) {
                            return &earlier == used;
                        }) == row) {
                findings.push_back(std::string(kTable) + " lists " + row->folder + " before " +
                                   name + ", which it uses");
            }
        }
    }
    return findings;
}

// Each non-blank line is "kind name rest", rest trimmed and possibly holding spaces: "link x
// tonfeld_wx" appends "tonfeld_wx" to the links of target x. An unknown kind throws.
LinkGraph readLinkGraph(const std::string& text) {
    LinkGraph graph;
    for (const auto& line : splitLines(text)) {
        if (trim(line).empty())
            continue;
        std::istringstream in(line);
        std::string kind;
        std::string name;
        in >> kind >> name;
        std::string rest;
        std::getline(in, rest);
        rest = trim(rest);
        if (kind == "target")
            graph.targets[name].type = rest;
        else if (kind == "link")
            graph.targets[name].links.push_back(rest);
        else if (kind == "interface")
            graph.targets[name].interfaceLinks.push_back(rest);
        else if (kind == "option")
            graph.options[name] = rest;
        else
            throw std::runtime_error("a line of the link graph of no known kind: " + line);
    }
    return graph;
}

// For each row with a library: its target must exist, each link item must name a use of the row, a
// library's link must be PUBLIC exactly when a header of the folder includes the used name and
// PRIVATE otherwise, and every use that needs a link must be linked.
std::vector<std::string> linkFindings(const std::vector<Layer>& table, const LinkGraph& graph,
                                      const std::vector<SourceFile>& sources) {
    const Survey found = survey(table, sources);
    const auto gui = graph.options.find("TONFELD_GUI");
    // Only an option recorded exactly as "OFF" counts as a build without the GUI.
    const bool withoutGui = gui != graph.options.end() && gui->second == "OFF";
    std::vector<std::string> findings;
    for (const auto& row : table) {
        if (row.library.empty())
            continue;
        const auto target = graph.targets.find(row.library);
        if (target == graph.targets.end()) {
            // The layers of the window are not built without the GUI.
            if (!(withoutGui && row.uses.count("wx")))
                findings.push_back(std::string(kTable) + " gives " + row.folder + " the library " +
                                   row.library + ", which CMake does not build");
            continue;
        }
        std::map<std::string, std::string> visibility;
        // Keyed by item, so an item listed twice counts once.
        for (const auto& item : target->second.links)
            visibility[item] = "PRIVATE";
        for (const auto& item : target->second.interfaceLinks) {
            if (linkOnlyTarget(item).empty())
                visibility[item] = visibility.count(item) ? "PUBLIC" : "INTERFACE";
        }
        std::set<std::string> linked;
        for (const auto& [item, how] : visibility) {
            const std::string name = nameOfTarget(item, table);
            if (name.empty()) {
                findings.push_back(row.library + " links " + item + ", which is neither the " +
                                   "library of a row of " + kTable + " nor an external library " +
                                   "the check knows");
                continue;
            }
            linked.insert(name);
            if (!row.uses.count(name)) {
                findings.push_back(row.library + " links " + item + ", but " + kTable +
                                   " does not give " + row.folder + " the use " + name);
                continue;
            }
            if (!isLibrary(target->second.type))
                continue;
            const auto uses = found.used.find(row.folder);
            std::string header;
            if (uses != found.used.end() && uses->second.count(name))
                header = uses->second.at(name);
            // A header that includes the name demands PUBLIC, no header demands PRIVATE, so
            // INTERFACE is reported either way.
            if (!header.empty() && how != "PUBLIC") {
                findings.push_back(row.library + " links " + item + " " + how +
                                   ", but its header " + header + " includes it: PUBLIC");
            } else if (header.empty() && how != "PRIVATE") {
                findings.push_back(row.library + " links " + item + " " + how +
                                   ", but no header of " + row.folder + " includes it: PRIVATE");
            }
        }
        // libraryOf names the target that is missing, or the name itself when the table knows no
        // library for it.
        for (const auto& name : row.uses) {
            if (needsLink(name) && !linked.count(name)) {
                findings.push_back(std::string(kTable) + " gives " + row.folder + " the use " +
                                   name + ", but " + row.library + " does not link " +
                                   libraryOf(name, table));
            }
        }
    }
    return findings;
}
