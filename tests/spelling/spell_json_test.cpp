// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form of the spelling command holds each group, set and spelling of the text report,
// and writes the same two output files.
#include "spelling/spell_json.h"
#include "dispatch/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "model/pitch_class.h"
#include "tests/support/example_groups.h"
#include "tests/support/report_lines.h"
#include "tests/support/temp_folder.h"

namespace {

using Json = nlohmann::ordered_json;

// The note names of a spelling, without the bar lines of its Separator.
std::vector<std::string> notesOf(const std::string& spelling) {
    // Words are split on any whitespace, and a bare "|" is dropped. "f#  g g#  |  a" gives f#, g,
    // g#, a.
    std::vector<std::string> notes;
    std::istringstream in(spelling);
    for (std::string word; in >> word;) {
        if (word != "|")
            notes.push_back(word);
    }
    return notes;
}

// The report lines a group's JSON object stands for.
std::vector<std::string> groupLines(const Json& group) {
    // dump() writes the number and t0 as JSON numbers. So group 2 with t0 6 gives "Group 2 (T0 =
    // 6)", which is the form the text report must print.
    std::string title = "Group " + group["number"].dump() + " (T0 = " + group["t0"].dump() + ")";
    // A null comment leaves off the ": …" tail altogether.
    if (!group["comment"].is_null())
        title += ": " + group["comment"].get<std::string>();
    std::vector<std::string> lines = {title};
    for (std::size_t k = 0; k < group["sets"].size(); ++k) {
        const std::string index = std::to_string(k);
        // The set index is right-aligned in eight columns. Index 0 gives seven blanks, then "0 =
        // ", then the spelling.
        lines.push_back(std::string(8 - index.size(), ' ') + index + " = " +
                        group["sets"][k]["spelling"].get<std::string>());
    }
    lines.push_back("");
    return lines;
}

// Runs in a fresh folder holding earlier outputs, which the groups file names relative to it.
class SpellJsonTest : public ::testing::Test {
protected:
    // The working folder is moved into the temporary one, so relative names such as "groups.txt"
    // and "spelling.txt" land there. TearDown moves back before m_folder is destroyed, so the
    // folder is never the current one when it is removed.
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.path());
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    // Marker contents, which show whether a later run rewrote or kept the two output files.
    void writeEarlierOutputs() {
        writeFile("spelling.txt", "earlier report\n");
        writeFile("spelling.ly", "earlier score\n");
    }

    TempFolder m_folder;
    std::filesystem::path m_previous;
};

}  // namespace

TEST_F(SpellJsonTest, HoldsEveryGroupAndSpellingOfTheReportAndWritesTheSameFiles) {
    // The variants are the example with its Separator line removed, a hexachord separator, a
    // fractional group count, a set typed with a repeat, and another T0.
    const std::string files[] = {
        kExampleGroups,
        exampleGroupsWith("Separator = Trichord\n", ""),
        exampleGroupsWith("Separator = Trichord", "Separator = Hexachord"),
        exampleGroupsWith("Groups = 2", "Groups = 1.9"),
        exampleGroupsWith("Set1 = 269", "Set1 = 4707"),
        exampleGroupsWith("T0 = f#", "T0 = b"),
    };
    for (const std::string& groups : files) {
        SCOPED_TRACE(groups);
        writeFile("groups.txt", groups);
        // The text run goes first and its files are saved. Then the markers replace them, so the
        // equality checks below prove that the JSON run wrote the same two files itself.
        const Outcome text = runCommand(CommandId::Spell, "groups.txt");
        ASSERT_TRUE(text.isReport()) << text.text;
        const std::string report = readFile("spelling.txt");
        const std::string score = readFile("spelling.ly");
        writeEarlierOutputs();

        const Outcome json = runCommandAsJson(CommandId::Spell, "groups.txt");
        ASSERT_TRUE(json.isReport()) << json.text;
        // The JSON arrives on one line, with its only newline at the end.
        EXPECT_EQ(json.text.find('\n'), json.text.size() - 1);
        EXPECT_EQ(readFile("spelling.txt"), report);
        EXPECT_EQ(readFile("spelling.ly"), score);

        const Json j = Json::parse(json.text);
        const std::vector<std::string> lines = reportLines(text.text);
        EXPECT_EQ(lines[0], j["title"].get<std::string>() + " spelling...");
        EXPECT_EQ(j["output_file"], "spelling.txt");
        EXPECT_EQ(j["lilypond_file"], "spelling.ly");
        // The report is rebuilt from the JSON alone: title, blank line, each group's lines, then a
        // rule of 60 dashes and a blank line. It must equal the whole text report, line for line.
        std::vector<std::string> fromJson = {lines[0], ""};
        for (const Json& group : j["groups"]) {
            for (const std::string& line : groupLines(group))
                fromJson.push_back(line);
            for (const Json& set : group["sets"]) {
                // Each set's notes must be the words of its spelling, and each note must be the
                // printed name of the matching pitch class, in the same order.
                EXPECT_EQ(set["notes"], Json(notesOf(set["spelling"])));
                ASSERT_EQ(set["set"].size(), set["notes"].size());
                for (std::size_t i = 0; i < set["set"].size(); ++i)
                    EXPECT_EQ(set["notes"][i],
                              PitchClass(set["set"][i].get<unsigned int>()).name());
            }
        }
        fromJson.push_back(std::string(60, '-'));
        fromJson.push_back("");
        EXPECT_EQ(fromJson, lines);
    }
}

// The whole document for the example is fixed here. A group without a comment holds null, and
// group 2's twelve pitch classes start from its T0 of 6.
TEST_F(SpellJsonTest, NamesTheKeysOfTheExample) {
    writeFile("groups.txt", kExampleGroups);
    const Json j = Json::parse(runCommandAsJson(CommandId::Spell, "groups.txt").text);
    EXPECT_EQ(j, Json::parse(R"({"title": "groups.txt", "output_file": "spelling.txt",
        "lilypond_file": "spelling.ly", "groups": [
        {"number": 1, "t0": 0, "comment": "opening chords", "sets": [
            {"set": [0, 4, 7], "spelling": " c  e  g ", "notes": ["c", "e", "g"]},
            {"set": [2, 6, 9], "spelling": " d f#  a ", "notes": ["d", "f#", "a"]}]},
        {"number": 2, "t0": 6, "comment": null, "sets": [
            {"set": [6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5],
             "spelling": "f#  g g#  |  a a#  b  |  c c#  d  | d#  e  f ",
             "notes": ["f#", "g", "g#", "a", "a#", "b", "c", "c#", "d", "d#", "e", "f"]}]}]})"));
}

// Each case breaks the example a different way: zero groups, an output folder that does not exist,
// an unknown separator, a T0 name that is not recognised, more sets than are given, and a set with
// a bad character.
TEST_F(SpellJsonTest, FailsWithTheTextFormsLineAndKeepsTheEarlierOutputs) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"Groups = 2", "Groups = 0"},
        {"OutputFile = spelling.txt", "OutputFile = missing/spelling.txt"},
        {"Separator = Trichord", "Separator = Pentachord"},
        {"T0 = f#", "T0 = gb"},
        {"Sets = 1", "Sets = 2"},
        {"Set1 = 269", "Set1 = 2x9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        writeFile("groups.txt", exampleGroupsWith(c.from, c.to));
        writeEarlierOutputs();
        const Outcome text = runCommand(CommandId::Spell, "groups.txt");
        const Outcome json = runCommandAsJson(CommandId::Spell, "groups.txt");
        ASSERT_TRUE(text.isError());
        EXPECT_TRUE(json.isError());
        // The JSON form must fail with exactly the text form's message, and the marker files must
        // survive, so a failing run leaves both outputs as they were.
        EXPECT_EQ(json.text, text.text);
        EXPECT_EQ(readFile("spelling.txt"), "earlier report\n");
        EXPECT_EQ(readFile("spelling.ly"), "earlier score\n");
    }
    // A groups file that does not exist yields the parser constructor's own message unchanged.
    EXPECT_EQ(runCommandAsJson(CommandId::Spell, "no-such-groups.txt").text,
              "invalid stream specified\n\n");
}
