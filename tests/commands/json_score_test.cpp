// SPDX-License-Identifier: GPL-3.0-or-later
// The score analysis in its JSON form: the documented keys, and the same segments, names and
// summary as the text report of every score in tests/score/data.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "json_test_util.h"
#include "score_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> all;
    for (std::string word; in >> word;)
        all.push_back(word);
    return all;
}

TEST(JsonScore, HasExactlyTheDocumentedKeys) {
    const Json bach = jsonOf(CommandId::ScoreByOnsets, scoreDataFile("bwv4.8.musicxml"));
    EXPECT_EQ(keysOf(bach),
              (std::vector<std::string>{"file", "title", "composer", "by", "segments", "summary"}));
    EXPECT_EQ(bach["file"], scoreDataFile("bwv4.8.musicxml"));
    EXPECT_EQ(bach["title"], "bwv4.8.mxl");
    EXPECT_EQ(bach["composer"], "J.S. Bach");
    EXPECT_EQ(bach["by"], "onsets");
    ASSERT_GE(bach["segments"].size(), 2u);
    EXPECT_EQ(keysOf(bach["segments"][0]),
              (std::vector<std::string>{"measure", "offset", "pcs", "forte_name", "tn_type"}));
    EXPECT_EQ(bach["segments"][1],
              Json::parse(R"({"measure": "0", "offset": 0.5, "pcs": [0, 2, 5, 9],
                              "forte_name": "4-26", "tn_type": "4-26"})"));
    // A whole number of quarters is an integer, as the text prints it.
    EXPECT_TRUE(bach["segments"][0]["offset"].is_number_integer());
    ASSERT_FALSE(bach["summary"].empty());
    EXPECT_EQ(bach["summary"][0], Json::parse(R"({"forte_name": "3-11", "count": 41})"));

    // A file that names neither title nor composer: null, as "none" is everywhere in the JSON.
    const Json chorale = jsonOf(CommandId::ScoreByMeasures, scoreDataFile("bwv66.6.mid"));
    EXPECT_TRUE(chorale["title"].is_null());
    EXPECT_TRUE(chorale["composer"].is_null());
    EXPECT_EQ(chorale["by"], "measures");
    EXPECT_EQ(chorale["segments"][1],
              Json::parse(R"({"measure": "2", "offset": 4, "pcs": [1, 2, 4, 8, 9, 11],
                              "forte_name": "6-Z25", "tn_type": "6-Z25A"})"));
}

// JSON holds UTF-8 text only; a file name of other bytes is escaped so that it can be had back,
// where the text report shows it as Latin-1.
TEST(JsonScore, NamesAFileOfAnyBytesSoThatItCanBeHadBack) {
    TempFolder folder;
    const struct {
        std::string name;
        std::string file;
    } cases[] = {
        {"chorale \u00e9.musicxml", "chorale \u00e9.musicxml"},
        {"caf\xe9.musicxml", "caf\\xe9.musicxml"},
        {"a\\xe9 \xff\x80.musicxml", "a\\\\xe9 \\xff\\x80.musicxml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.file(c.name);
        writeFile(path, onePartScore("", cadenceMeasures()));
        EXPECT_EQ(jsonOf(CommandId::ScoreByOnsets, path)["file"], folder.path() + "/" + c.file);
    }
}

TEST(JsonScore, OffsetsBetweenQuartersAreExactUpToTheDouble) {
    TempFolder folder;
    const std::string path = folder.file("triplets.musicxml");
    // Quarter-note triplets: three notes in the time of two quarters, three divisions each.
    writeFile(path, onePartScore("",
                                 "<measure number=\"1\"><attributes><divisions>3</divisions>"
                                 "</attributes>" +
                                     scoreNote('C', 4, 2) + scoreNote('E', 4, 2) +
                                     scoreNote('G', 4, 2) + scoreNote('C', 5, 6) + "</measure>\n"));
    const Json json = jsonOf(CommandId::ScoreByOnsets, path);
    ASSERT_EQ(json["segments"].size(), 4u);
    EXPECT_DOUBLE_EQ(json["segments"][1]["offset"].get<double>(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(json["segments"][2]["offset"].get<double>(), 4.0 / 3.0);
    EXPECT_EQ(json["segments"][3]["offset"], 2);
}

// Every segment of every data file, both ways: the JSON and the text report name the same.
TEST(JsonScore, AgreesWithTheTextReportOnEverySegment) {
    for (const char* file :
         {"bwv66.6.mxl", "bwv66.6.mid", "bwv4.8.musicxml", "schoenberg-op19-2.mxl"}) {
        for (CommandId id : {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures}) {
            SCOPED_TRACE(file);
            const Json json = jsonOf(id, scoreDataFile(file));
            const std::vector<std::string> lines =
                reportLines(reportOf(runCommand(id, scoreDataFile(file))));
            std::size_t row = 0;
            while (row < lines.size() && lines[row].rfind("measure  time", 0) != 0)
                ++row;
            ++row;
            const Json& segments = json["segments"];
            for (std::size_t i = 0; i < segments.size(); ++i, ++row) {
                ASSERT_LT(row, lines.size());
                const std::vector<std::string> cells = words(lines[row]);
                ASSERT_GE(cells.size(), 5u) << lines[row];
                EXPECT_EQ(segments[i]["measure"], cells[0]);
                EXPECT_NEAR(segments[i]["offset"].get<double>(), std::stod(cells[1]), 0.0005);
                EXPECT_EQ(compact(segments[i]["pcs"]), cells[2]);
                EXPECT_EQ(segments[i]["tn_type"], cells[4]);
                const std::string name = segments[i]["forte_name"];
                EXPECT_EQ(cells[4].rfind(name, 0), 0u) << name << " is the class of " << cells[4];
            }
            ASSERT_LT(row, lines.size());
            EXPECT_EQ(lines[row], "") << "a segment the JSON does not have";
            row += 3;  // the summary's heading and the empty line after it
            for (const Json& tally : json["summary"]) {
                ASSERT_LT(row, lines.size());
                EXPECT_EQ(words(lines[row++]),
                          (std::vector<std::string>{tally["forte_name"],
                                                    std::to_string(tally["count"].get<int>())}));
            }
            EXPECT_EQ(lines.at(row), "");
        }
    }
}

}  // namespace
