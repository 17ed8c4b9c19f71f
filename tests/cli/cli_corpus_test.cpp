// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus analysis on the command line: `tonfeld-cli corpus PATH...` over a folder of the
// shared scores with one file in it that cannot be read, in its three forms, checked against the
// score analysis of each file on its own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "tests/support/data_paths.h"
#include "tests/support/json_keys.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"

namespace {

using Json = nlohmann::ordered_json;

// The shared scores in folders of their own below "scores", a damaged score, and what a folder
// walk passes by: a text file and a hidden file. The folder that holds "scores" is the current
// folder while it lives, so that the reports name the files the same way on every machine.
class CorpusFolder {
public:
    CorpusFolder() : current_(folder_.path()) {
        for (const char* inner : {"scores", "scores/chorales", "scores/midi", "scores/piano"})
            ::mkdir(inner, 0755);
        copy("bwv4.8.musicxml", "scores/chorales/bwv4.8.musicxml");
        copy("bwv66.6.mxl", "scores/chorales/bwv66.6.mxl");
        copy("bwv66.6.mid", "scores/midi/bwv66.6.mid");
        copy("schoenberg-op19-2.mxl", "scores/piano/schoenberg-op19-2.mxl");
        writeFile("scores/chorales/damaged.mxl", "PK but not a zip archive");
        writeFile("scores/notes.txt", "not a score");
        writeFile("scores/piano/.draft.mxl", "hidden");
    }
    // The scores that are read, in the order the report gives them: by path.
    static std::vector<std::string> scores() {
        return {"scores/chorales/bwv4.8.musicxml", "scores/chorales/bwv66.6.mxl",
                "scores/midi/bwv66.6.mid", "scores/piano/schoenberg-op19-2.mxl"};
    }
    const std::string& path() const { return folder_.path(); }

private:
    static void copy(const char* from, const std::string& to) {
        writeFile(to, readFile(scoreDataFile(from)));
    }
    TempFolder folder_;
    CurrentFolder current_;
};

const char kDamaged[] = "scores/chorales/damaged.mxl";
const char kDamagedLine[] =
    "scores/chorales/damaged.mxl: not readable as a compressed MusicXML file (Not a zip archive)";

Json scoreJson(CommandId id, const std::string& file) {
    const Outcome outcome = runCommandAsJson(id, file);
    EXPECT_TRUE(outcome.isReport()) << outcome.text;
    return Json::parse(outcome.text);
}

TEST(CliCorpus, TextReportsEachFileTheTotalsAndTheFileItCouldNotRead) {
    const CorpusFolder corpus;
    const ProcessResult result = cli({"corpus", "scores"});
    EXPECT_EQ(result.status, 0);
    const std::string want = std::string(R"(analysing corpus scores by onsets...

file                                segments  set classes  title       composer
scores/chorales/bwv4.8.musicxml           74           11  bwv4.8.mxl  J.S. Bach
scores/chorales/bwv66.6.mxl               51           11
scores/midi/bwv66.6.mid                   51           11
scores/piano/schoenberg-op19-2.mxl        41           11

4 files read, 1 could not be read; 217 segments

set classes, most frequent first:

set class  count   share  files
3-11         111  51.15%      3
2-4           28  12.90%      2
4-27          24  11.06%      3
3-10           7   3.23%      3
3-9            6   2.76%      3
4-14           6   2.76%      3
4-26           6   2.76%      3
3-4            5   2.30%      4
4-23           4   1.84%      3
2-3            3   1.38%      1
3-12           3   1.38%      3
1-1            2   0.92%      1
2-5            2   0.92%      2
3-7            2   0.92%      2
3-3            1   0.46%      1
3-6            1   0.46%      1
4-7            1   0.46%      1
4-19           1   0.46%      1
4-28           1   0.46%      1
5-28           1   0.46%      1
6-Z13          1   0.46%      1
6-20           1   0.46%      1

could not be read:

)") + kDamagedLine + R"(

------------------------------------------------------------

)";
    EXPECT_EQ(result.out, want);
    // Named as its turn came, then counted; no progress line, since standard error is no terminal.
    EXPECT_EQ(result.err, kDamagedLine + std::string("\ntonfeld-cli: 1 of 5 could not be read\n"));
    // The same report as the command table's row gives for the folder, as the window shows it.
    EXPECT_EQ(result.out, runCommand(CommandId::CorpusByOnsets, "scores").text);
}

// Every count of the corpus is the sum of what the score analysis finds in each file alone.
TEST(CliCorpus, JsonAddsUpTheScoreAnalysisOfEachFile) {
    const CorpusFolder corpus;
    for (CommandId id : {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures}) {
        const bool onsets = id == CommandId::ScoreByOnsets;
        SCOPED_TRACE(onsets ? "onsets" : "measures");
        const ProcessResult result =
            cli({"--format=json", "corpus", "scores", "--by", onsets ? "onsets" : "measures"});
        EXPECT_EQ(result.status, 0);
        ASSERT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
        const Json json = Json::parse(result.out);
        EXPECT_EQ(keysOf(json), (Keys{"paths", "by", "found", "files", "segments", "summary",
                                      "failed", "stopped"}));
        EXPECT_EQ(json["paths"], Json::array({"scores"}));
        EXPECT_EQ(json["by"], onsets ? "onsets" : "measures");
        EXPECT_EQ(json["found"], 5);
        EXPECT_EQ(json["stopped"], false);
        EXPECT_EQ(
            json["failed"],
            Json::array({{{"file", kDamaged},
                          {"problem",
                           std::string(kDamagedLine).substr(std::string(kDamaged).size() + 2)}}}));

        std::map<std::string, std::pair<std::size_t, std::size_t>> classes;  // count, files
        std::size_t segments = 0;
        ASSERT_EQ(json["files"].size(), corpus.scores().size());
        for (std::size_t i = 0; i < corpus.scores().size(); ++i) {
            const Json score = scoreJson(id, corpus.scores()[i]);
            const Json& file = json["files"][i];
            EXPECT_EQ(keysOf(file), (Keys{"file", "title", "composer", "segments", "set_classes"}));
            EXPECT_EQ(file["file"], score["file"]);
            EXPECT_EQ(file["title"], score["title"]);
            EXPECT_EQ(file["composer"], score["composer"]);
            EXPECT_EQ(file["segments"], score["segments"].size());
            EXPECT_EQ(file["set_classes"], score["summary"].size());
            segments += score["segments"].size();
            for (const Json& tally : score["summary"]) {
                auto& total = classes[tally["forte_name"].get<std::string>()];
                total.first += tally["count"].get<std::size_t>();
                ++total.second;
            }
        }
        EXPECT_EQ(json["segments"], segments);
        ASSERT_EQ(json["summary"].size(), classes.size());
        std::size_t previous = segments;
        for (const Json& line : json["summary"]) {
            EXPECT_EQ(keysOf(line), (Keys{"forte_name", "count", "share", "files"}));
            const auto& total = classes[line["forte_name"].get<std::string>()];
            EXPECT_EQ(line["count"], total.first) << line;
            EXPECT_EQ(line["files"], total.second) << line;
            EXPECT_DOUBLE_EQ(line["share"].get<double>(),
                             static_cast<double>(total.first) / static_cast<double>(segments));
            EXPECT_LE(line["count"].get<std::size_t>(), previous) << "most frequent first";
            previous = line["count"];
        }
    }
}

// One row per segment of each file in path order: the segments of the score analysis.
TEST(CliCorpus, CsvHasARowForEverySegmentOfEveryFileRead) {
    const CorpusFolder corpus;
    const ProcessResult result = cli({"corpus", "--format=csv", "scores"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, kDamagedLine + std::string("\ntonfeld-cli: 1 of 5 could not be read\n"));
    std::string want = "file,measure,offset,pcs,forte_name,tn_type\n";
    for (const std::string& file : corpus.scores()) {
        const Json score = scoreJson(CommandId::ScoreByOnsets, file);
        for (const Json& s : score["segments"]) {
            std::string pcs;
            for (const Json& pc : s["pcs"])
                pcs += (pcs.empty() ? "" : " ") + std::to_string(pc.get<int>());
            std::ostringstream offset;
            offset << s["offset"];
            want += file + "," + s["measure"].get<std::string>() + "," + offset.str() + "," + pcs +
                    "," + s["forte_name"].get<std::string>() + "," +
                    s["tn_type"].get<std::string>() + "\n";
        }
    }
    EXPECT_EQ(result.out, want);
}

Json withoutPaths(const std::string& text) {
    Json json = Json::parse(text);
    json.erase("paths");
    return json;
}

// Files named one by one and folders given together make one corpus, read in path order
// whatever the number of threads.
TEST(CliCorpus, GivesTheSameOutputForAnyNumberOfThreadsAndOrderOfPaths) {
    const CorpusFolder corpus;
    for (const char* format : {"--format=text", "--format=json", "--format=csv"}) {
        SCOPED_TRACE(format);
        const ProcessResult one = cli({format, "corpus", "--jobs", "1", "scores"});
        EXPECT_EQ(one.status, 0);
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{"corpus", "--jobs=2", "scores"},
                                                   {"corpus", "--jobs", "7", "scores"},
                                                   {"corpus", "scores/", "--by", "onsets"}}) {
            std::vector<std::string> all = args;
            all.insert(all.begin(), format);
            const ProcessResult other = cli(all);
            if (format == std::string("--format=text"))
                EXPECT_EQ(other.out.substr(other.out.find('\n')),
                          one.out.substr(one.out.find('\n')));
            else if (format == std::string("--format=csv"))
                EXPECT_EQ(other.out, one.out) << args[1];
            else
                EXPECT_EQ(withoutPaths(other.out), withoutPaths(one.out));
        }
    }
    const ProcessResult two =
        cli({"--format=csv", "corpus", "scores/piano", "scores/chorales/bwv66.6.mxl"});
    const ProcessResult reversed =
        cli({"--format=csv", "corpus", "scores/chorales/bwv66.6.mxl", "scores/piano"});
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(two.err, "");
    EXPECT_EQ(two.out, reversed.out);
    EXPECT_LT(two.out.find("scores/chorales/bwv66.6.mxl"), two.out.find("scores/piano/"));
}

// Exit 0 as long as one file was read; 1 with nothing on standard output when none was.
TEST(CliCorpus, FailsOnlyWhenNoFileCouldBeRead) {
    const TempFolder empty;
    const TempFolder damaged;
    ::mkdir(empty.file("inner").c_str(), 0755);
    writeFile(empty.file("inner/notes.txt"), "not a score");
    writeFile(damaged.file("a.mid"), "MThd");
    writeFile(damaged.file("b.musicxml"), "<score-partwise>");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"corpus", empty.path()},
         "tonfeld-cli: " + empty.path() + ": no MusicXML or MIDI file found\n"},
        {{"corpus", empty.path(), empty.path()},
         "tonfeld-cli: " + empty.path() + ", " + empty.path() +
             ": no MusicXML or MIDI file found\n"},
        {{"corpus", damaged.path()},
         damaged.file("a.mid") + ": not a Standard MIDI File (it does not begin with \"MThd\")\n" +
             damaged.file("b.musicxml") +
             ": not readable as XML (Start-end tags mismatch at byte 15)\n" +
             "tonfeld-cli: none of the 2 could be read\n"},
        {{"corpus", empty.file("absent")},
         empty.file("absent") + ": cannot open the file (No such file or directory)\n" +
             "tonfeld-cli: none of the 1 could be read\n"},
    };
    for (const auto& c : cases) {
        for (const char* format : {"--format=text", "--format=json", "--format=csv"}) {
            std::vector<std::string> args = c.args;
            args.insert(args.begin(), format);
            SCOPED_TRACE(format + (" " + args.back()));
            const ProcessResult result = cli(args);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, c.err);
        }
    }
}

TEST(CliCorpus, ANameAfterTwoDashesIsAPath) {
    // After "--" a name that starts with a dash is a path.
    const ProcessResult dashed = cli({"corpus", "--", "-absent.mid"});
    EXPECT_EQ(dashed.status, 1);
    EXPECT_EQ(dashed.err.rfind("-absent.mid: cannot open the file", 0), 0u) << dashed.err;
}

}  // namespace
