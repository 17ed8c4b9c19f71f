// SPDX-License-Identifier: GPL-3.0-or-later
// The layer check on a small project of its own: a clean one, then one fault at a time, each of
// which must be found and named.
#include "tests/layers/layer_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/expect_throw_msg.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// The README the check is fed. A prose line with a bar and a two-column table come first, so only
// the table headed folder, library, what, uses may be read. Uses cells mix backticked folders
// ("`model/`") with bare names ("commands/report"), and the first test expects both to come out
// bare. The last row names two folders and no library, and is expected as two rows, tests and
// bench, with empty library and uses.
const char kReadme[] = R"(# A project

Some prose | with a bar, and a table of something else:

| a | b |
|---|---|
| 1 | 2 |

| folder | library | what | uses |
|---|---|---|---|
| `model/` | `lib_model` | sets | std |
| `files/` | `lib_files` | output files | std, POSIX |
| `commands/report/` | `lib_report` | report pieces | `model/`, nlohmann-json |
| `commands/` | `lib_commands` | the commands | commands/report, model |
| `drawing/` | `lib_drawing` | the clock | model, commands, files, cairo |
| `app/` | `lib_app` | the window; `main` | drawing, commands, wx |
| `tests/`, `bench/` | | tests and benchmarks | |

After the table.
)";

// The clean project: no include here breaks the table. model/set.cpp reaches its own folder by the
// bare "set.h", and files/out.cpp uses POSIX through <unistd.h>. tests/app_test.cpp includes app/
// and tests/ headers, yet the clean test expects no finding, so files under a folder without a
// library are not checked.
const std::vector<SourceFile> kSources = {
    {"model/set.h", "#pragma once\n#include <vector>\n"},
    {"model/set.cpp", "#include \"model/set.h\"\n#include \"set.h\"\n"},
    {"files/out.cpp", "#include <unistd.h>\n"},
    {"commands/report/json.h", "#include <nlohmann/json.hpp>\n#include \"model/set.h\"\n"},
    {"commands/table.h", "#include \"commands/report/json.h\"\n"},
    {"commands/table.cpp", "#include \"commands/table.h\"\n#include \"model/set.h\"\n"},
    {"drawing/clock.h", "#include <cairo.h>\n\n#include \"commands/table.h\"\n"},
    {"drawing/clock.cpp",
     "#include \"drawing/clock.h\"\n#include \"files/out.h\"\n#include \"model/set.h\"\n"},
    {"app/main.cpp",
     "#include <wx/frame.h>\n#include \"drawing/clock.h\"\n#include \"commands/table.h\"\n"},
    {"tests/app_test.cpp", "#include \"app/frame.h\"\n#include \"tests/support/x.h\"\n"},
};

// Each layer's links in the form the check reads. A plain interface line beside a link line is a
// PUBLIC link, and $<LINK_ONLY:...> beside it is a PRIVATE one. lib_commands links lib_model
// PRIVATE because only commands/table.cpp includes model/set.h, while commands/table.h includes
// commands/report/json.h, so lib_report is PUBLIC. core_bundle is no row's library; the clean test
// expects no finding because no layer links it.
const char kGraph[] = R"(option TONFELD_GUI ON
target lib_model STATIC_LIBRARY
target lib_files STATIC_LIBRARY
target lib_report STATIC_LIBRARY
link lib_report lib_model
link lib_report nlohmann_json::nlohmann_json
interface lib_report lib_model
interface lib_report nlohmann_json::nlohmann_json
target lib_commands STATIC_LIBRARY
link lib_commands lib_report
link lib_commands lib_model
interface lib_commands lib_report
interface lib_commands $<LINK_ONLY:lib_model>
target lib_drawing STATIC_LIBRARY
link lib_drawing lib_commands
link lib_drawing PkgConfig::CAIRO
link lib_drawing lib_files
link lib_drawing lib_model
interface lib_drawing lib_commands
interface lib_drawing PkgConfig::CAIRO
interface lib_drawing $<LINK_ONLY:lib_files>
interface lib_drawing $<LINK_ONLY:lib_model>
target lib_app EXECUTABLE
link lib_app tonfeld_wx
link lib_app lib_drawing
link lib_app lib_commands
target core_bundle INTERFACE_LIBRARY
interface core_bundle lib_model
)";

// Flattens a row so whole tables compare as strings. Uses is a std::set, so it joins sorted, and
// uppercase sorts first: files gives "POSIX, std".
std::string rowText(const Layer& row) {
    std::string uses;
    for (const auto& name : row.uses)
        uses += (uses.empty() ? "" : ", ") + name;
    return row.folder + " | " + row.library + " | " + uses;
}

// Only the first match is replaced. A missing text records a failure but goes on with the text
// unchanged, so a case whose edit no longer matches is reported instead of quietly testing the
// clean graph.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" to replace";
        return text;
    }
    return text.replace(at, from.size(), to);
}

// Backticks and the trailing slash are dropped from folders and uses alike, the unrelated table
// above is skipped, and row order is the README's.
TEST(LayerTable, IsReadFromTheTableWithItsHeaderAndNoOther) {
    Lines rows;
    for (const auto& row : readLayerTable(kReadme))
        rows.push_back(rowText(row));
    EXPECT_THAT(rows, ElementsAreArray(Lines{
                          "model | lib_model | std",
                          "files | lib_files | POSIX, std",
                          "commands/report | lib_report | model, nlohmann-json",
                          "commands | lib_commands | commands/report, model",
                          "drawing | lib_drawing | cairo, commands, files, model",
                          "app | lib_app | commands, drawing, wx",
                          "tests |  | ",
                          "bench |  | ",
                      }));
}

// In turn: a header of three cells is not the header looked for; a header with prose after it has
// no rows; a row of three cells; a row naming two folders for a library it does have.
TEST(LayerTable, ThatCannotBeReadIsAnError) {
    const std::string header = "| folder | library | what | uses |\n|---|---|---|---|\n";
    EXPECT_THROW_MSG(readLayerTable("| folder | library | uses |\n|---|---|---|\n"),
                     std::runtime_error, "no table headed | folder | library | what | uses |");
    EXPECT_THROW_MSG(readLayerTable(header + "\nprose\n"), std::runtime_error,
                     "the layer table has no rows");
    EXPECT_THROW_MSG(readLayerTable(header + "| `model/` | `m` | std |\n"), std::runtime_error,
                     "a row of the layer table without four cells: | `model/` | `m` | std |");
    EXPECT_THROW_MSG(readLayerTable(header + "| `a/`, `b/` | `ab` | two | std |\n"),
                     std::runtime_error,
                     "a row of the layer table without one folder for its one library: "
                     "| `a/`, `b/` | `ab` | two | std |");
}

TEST(LayerIncludes, OfACleanProjectAreAllAllowed) {
    EXPECT_THAT(includeFindings(readLayerTable(kReadme), kSources), IsEmpty());
}

TEST(LayerIncludes, AgainstTheTableAreNamedWithFileLineAndInclude) {
    const struct {
        SourceFile added;
        Lines want;
    } cases[] = {
        {{"model/pitch.cpp", "// the wrong way\n#include \"commands/table.h\"\n"},
         {"model/pitch.cpp:2: #include \"commands/table.h\": model may not use commands (the "
          "README's layer table gives model: std)"}},
        // commands/report/ is a layer of its own inside commands/.
        {{"commands/report/trim.cpp", "#include \"commands/table.h\"\n"},
         {"commands/report/trim.cpp:1: #include \"commands/table.h\": commands/report may not use "
          "commands (the README's layer table gives commands/report: model, nlohmann-json)"}},
        // What a used layer uses is not open to its users.
        {{"drawing/axis.cpp", "#include \"commands/report/json.h\"\n"},
         {"drawing/axis.cpp:1: #include \"commands/report/json.h\": drawing may not use "
          "commands/report (the README's layer table gives drawing: cairo, commands, files, "
          "model)"}},
        {{"model/pitch.h", "#pragma once\n\n#include <wx/string.h>\n"},
         {"model/pitch.h:3: #include <wx/string.h>: model may not use wx (the README's layer "
          "table gives model: std)"}},
        {{"files/out.h", "  #  include   \"drawing/clock.h\"  // spaced\n"},
         {"files/out.h:1: #include \"drawing/clock.h\": files may not use drawing (the README's "
          "layer table gives files: POSIX, std)"}},
        {{"app/frame.cpp", "#include \"tests/support/x.h\"\n"},
         {"app/frame.cpp:1: #include \"tests/support/x.h\": app may not use tests (the README's "
          "layer table gives app: commands, drawing, wx)"}},
        {{"app/frame.cpp", "#include \"gui/x.h\"\n"},
         {"app/frame.cpp:1: #include \"gui/x.h\": names no folder of the README's layer table"}},
        {{"model/deep/inner.cpp", "#include <sys/stat.h>\n"},
         {"model/deep/inner.cpp:1: #include <sys/stat.h>: model may not use POSIX (the README's "
          "layer table gives model: std)"}},
        // Allowed: its own folder, std, an allowed external, a commented-out include.
        {{"drawing/axis.cpp",
          "#include \"axis.h\"\n#include <map>\n#include <cairo-svg.h>\n"
          "// #include \"app/frame.h\"\n"},
         {}},
    };
    // Read once; each case copies kSources, so an added file never carries into the next case.
    const auto table = readLayerTable(kReadme);
    for (const auto& c : cases) {
        auto sources = kSources;
        sources.push_back(c.added);
        EXPECT_THAT(includeFindings(table, sources), ElementsAreArray(c.want)) << c.added.path;
    }
}

// These cases change the table instead of the sources. The indices follow the README's order: 0
// model, 4 drawing, 5 app. Giving model the use files yields two findings: no model file includes
// files, and model's row comes before files' row. tests has a row but no library, so it counts as
// no layer.
TEST(LayerIncludes, AgainstUsesTheTableCannotMeanAreFound) {
    const struct {
        const char* what;
        std::function<void(std::vector<Layer>&)> change;
        Lines want;
    } cases[] = {
        {"a use no file makes, listed after",
         [](auto& table) { table[0].uses.insert("files"); },
         {"the README's layer table gives model the use files, but no file of model includes it",
          "the README's layer table lists model before files, which it uses"}},
        {"a use that is no name",
         [](auto& table) { table[5].uses.insert("everything"); },
         {"the README's layer table gives app the use everything, which is neither a layer of "
          "the table nor std, POSIX or an external library the check knows"}},
        {"a use of a folder that is no layer",
         [](auto& table) { table[5].uses.insert("tests"); },
         {"the README's layer table gives app the use tests, which is neither a layer of the "
          "table nor std, POSIX or an external library the check knows"}},
        {"a layer without sources",
         [](auto& table) {
             // The row uses only std, so the one expected finding is that no file lies under
             // sound/.
             table.push_back({"sound", "lib_sound", {"std"}});
         },
         {"the README's layer table names sound, which holds no source file"}},
        {"a use the table does not give",
         [](auto& table) { table[4].uses.erase("files"); },
         {"drawing/clock.cpp:2: #include \"files/out.h\": drawing may not use files (the "
          "README's layer table gives drawing: cairo, commands, model)"}},
    };
    // Each change edits the table in place, so every case reads a fresh one.
    for (const auto& c : cases) {
        auto table = readLayerTable(kReadme);
        c.change(table);
        EXPECT_THAT(includeFindings(table, kSources), ElementsAreArray(c.want)) << c.what;
    }
}

// With kGraph as given, every layer's links, and their PUBLIC or PRIVATE, agree with the table and
// the headers.
TEST(LayerLinks, OfACleanProjectAreTheTable) {
    EXPECT_THAT(linkFindings(readLayerTable(kReadme), readLinkGraph(kGraph), kSources), IsEmpty());
}

// Each case applies its edits to kGraph in order and expects exactly these findings. Removing a
// link line but keeping the plain interface line leaves an INTERFACE-only link. The two GUI cases
// drop lib_app: with TONFELD_GUI OFF nothing is expected, with it ON the missing library is
// reported.
TEST(LayerLinks, ThatDifferFromTheTableOrTheSourcesAreFound) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;  // from, to
        Lines want;
    } cases[] = {
        {"PUBLIC for a use only a source file makes",
         {{"interface lib_commands $<LINK_ONLY:lib_model>", "interface lib_commands lib_model"}},
         {"lib_commands links lib_model PUBLIC, but no header of commands includes it: PRIVATE"}},
        {"PRIVATE for a use a header makes",
         {{"interface lib_drawing lib_commands",
           "interface lib_drawing $<LINK_ONLY:lib_commands>"}},
         {"lib_drawing links lib_commands PRIVATE, but its header drawing/clock.h includes it: "
          "PUBLIC"}},
        {"INTERFACE only",
         {{"link lib_report nlohmann_json::nlohmann_json\n", ""}},
         {"lib_report links nlohmann_json::nlohmann_json INTERFACE, but its header "
          "commands/report/json.h includes it: PUBLIC"}},
        {"a bundle of layers",
         {{"link lib_drawing lib_model\n",
           "link lib_drawing lib_model\nlink lib_drawing core_bundle\n"}},
         {"lib_drawing links core_bundle, which is neither the library of a row of the README's "
          "layer table nor an external library the check knows"}},
        {"a link the table does not name",
         {{"link lib_app lib_commands\n", "link lib_app lib_commands\nlink lib_app lib_files\n"}},
         {"lib_app links lib_files, but the README's layer table does not give app the use "
          "files"}},
        {"a layer use not linked",
         {{"link lib_drawing lib_files\n", ""},
          {"interface lib_drawing $<LINK_ONLY:lib_files>\n", ""}},
         {"the README's layer table gives drawing the use files, but lib_drawing does not link "
          "lib_files"}},
        {"an external use not linked",
         {{"link lib_drawing PkgConfig::CAIRO\n", ""},
          {"interface lib_drawing PkgConfig::CAIRO\n", ""}},
         {"the README's layer table gives drawing the use cairo, but lib_drawing does not link "
          "PkgConfig::CAIRO"}},
        {"a library not built",
         {{"target lib_model STATIC_LIBRARY\n", ""}},
         {"the README's layer table gives model the library lib_model, which CMake does not "
          "build"}},
        {"the window's layer, not built without the GUI",
         {{"option TONFELD_GUI ON", "option TONFELD_GUI OFF"},
          {"target lib_app EXECUTABLE\nlink lib_app tonfeld_wx\nlink lib_app lib_drawing\n"
           "link lib_app lib_commands\n",
           ""}},
         {}},
        {"the window's layer, not built with the GUI",
         {{"target lib_app EXECUTABLE\nlink lib_app tonfeld_wx\nlink lib_app lib_drawing\n"
           "link lib_app lib_commands\n",
           ""}},
         {"the README's layer table gives app the library lib_app, which CMake does not build"}},
    };
    const auto table = readLayerTable(kReadme);
    for (const auto& c : cases) {
        std::string graph = kGraph;
        for (const auto& [from, to] : c.edits)
            graph = replaced(graph, from, to);
        EXPECT_THAT(linkFindings(table, readLinkGraph(graph), kSources), ElementsAreArray(c.want))
            << c.what;
    }
}

// "links" is not one of the four line kinds, so reading stops with an error instead of skipping
// the line.
TEST(LayerLinks, AGraphLineOfNoKnownKindIsAnError) {
    EXPECT_THROW_MSG(readLinkGraph("target a STATIC_LIBRARY\nlinks a b\n"), std::runtime_error,
                     "a line of the link graph of no known kind: links a b");
}

}  // namespace
