// SPDX-License-Identifier: GPL-3.0-or-later
// The files the score command writes besides its report, on the command line: the annotated
// score (`--annotate OUT [--label WORD]`) and the set-class chart (`--chart PICTURE`), read back
// as a user's program would read them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "drawing/set_class_chart.h"
#include "score/compressed_musicxml_reader.h"
#include "score/read_score.h"
#include "score/segments.h"
#include "tests/support/annotation_round_trip.h"
#include "tests/support/clock_pictures.h"
#include "tests/support/data_paths.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"

namespace {

// cairo numbers its surfaces through the process, so two drawings of one chart differ in the
// numbers after "surface" alone.
std::string withoutSurfaceNumbers(const std::string& svg) {
    // Copies the text and skips the digits after each "surface", so "surface12" and "surface3"
    // both become "surface".
    std::string out;
    for (std::size_t at = 0; at < svg.size();) {
        // compare shortens the length near the end of the text, so a short tail simply does not
        // match.
        if (svg.compare(at, 7, "surface") == 0) {
            out += "surface";
            at += 7;
            while (at < svg.size() && svg[at] >= '0' && svg[at] <= '9')
                ++at;
        } else {
            out += svg[at++];
        }
    }
    return out;
}

using Json = nlohmann::ordered_json;

// Parses all of standard output as one JSON object; the score is divided by onsets unless by names
// another way.
Json scoreJson(const std::string& file, const std::string& by = "onsets") {
    return Json::parse(cli({"--format=json", "score", file, "--by", by}).out);
}

// A compressed MusicXML file is unpacked to its XML text and any other file is taken as its bytes,
// so plain and compressed scores compare alike.
std::string scoreText(const std::string& path) {
    const std::string bytes = readFile(path);
    return scoreFileKind(bytes, path) == ScoreFileKind::CompressedMusicXml
               ? compressedMusicXmlText(bytes, path)
               : bytes;
}

// "time text" lines, in time order, as `words` stand in the score and as the report labels them.
std::vector<std::string> lines(std::vector<PlacedWords> words) {
    std::vector<std::string> out;
    for (const PlacedWords& w : words)
        out.push_back(std::to_string(w.time) + " " + w.text);
    std::sort(out.begin(), out.end());
    return out;
}

// The output's extension chooses the container: ".mxl" in either case gives a compressed file, the
// others plain XML; without --label the labels are the Tn types.
TEST(CliScoreFiles, TheAnnotatedScoreReadsBackToTheSameSegmentsAndShowsTheReportsLabels) {
    TempFolder folder;
    const struct {
        const char* file;
        const char* out;
        const char* label;  // nullptr: the default
        const char* key;    // the JSON report's key of that label
        const char* by;
    } cases[] = {
        {"bwv4.8.musicxml", "a.musicxml", nullptr, "tn_type", "onsets"},
        {"bwv66.6.mxl", "b.xml", "forte", "forte_name", "onsets"},
        {"schoenberg-op19-2.mxl", "c.mxl", "tn-type", "tn_type", "measures"},
        {"bwv66.6.mxl", "d.MXL", "pcs", "pcs", "onsets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const std::string in = scoreDataFile(c.file);
        const std::string out = folder.file(c.out);
        std::vector<std::string> args = {"score", in, "--by", c.by, "--annotate", out};
        if (c.label)
            args.insert(args.end(), {"--label", c.label});
        const ProcessResult result = cli(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        // The report is the one the command gives without files.
        EXPECT_EQ(result.out, cli({"score", in, "--by", c.by}).out);

        // Reading the annotated score back must give the same segments and summary as the
        // original, so the labels add no notes.
        const Json report = scoreJson(out, c.by);
        EXPECT_EQ(report["segments"], scoreJson(in, c.by)["segments"]);
        EXPECT_EQ(report["summary"], scoreJson(in, c.by)["summary"]);

        std::vector<PlacedWords> wanted;
        for (const Json& segment : report["segments"]) {
            const Json& label = segment[c.key];
            std::string text;
            // An array label such as pcs [0, 4, 7] becomes "047", one digit or letter per class; a
            // string label is used as it stands.
            if (label.is_array()) {
                for (const Json& pc : label)
                    text += "0123456789ab"[pc.get<int>()];
            } else {
                text = label.get<std::string>();
            }
            wanted.push_back({segment["offset"].get<double>(), text});
        }
        // The words added to the score, placed by time, must be exactly the labels of the report's
        // segments.
        EXPECT_EQ(lines(addedWords(scoreText(in), scoreText(out))), lines(wanted));
        const bool compressed = std::string(c.out).find(".mxl") != std::string::npos ||
                                std::string(c.out).find(".MXL") != std::string::npos;
        // A compressed file is a zip archive, and a zip archive begins with "PK".
        EXPECT_EQ(readFile(out).substr(0, 2) == "PK", compressed);
    }
}

// The text report's time and common name columns, read by where the headings stand.
std::vector<PlacedWords> commonNames(const std::string& report) {
    // Finds the heading line "measure  time", takes the column where "common name" starts in it,
    // then reads the rows below until an empty line.
    std::vector<PlacedWords> names;
    const std::size_t header = report.find("measure  time");
    const std::size_t line = report.rfind('\n', header) + 1;
    const std::size_t column = report.find("common name", line) - line;
    std::size_t at = report.find('\n', header) + 1;
    // The loop stops when the next newline sits at the row's start, that is, at the empty line
    // after the table.
    for (std::size_t end; (end = report.find('\n', at)) != at; at = end + 1) {
        const std::string row = report.substr(at, end - at);
        // The time is the second field: the first space ends the measure, the first non-space
        // after it starts the time, and stod reads up to the next space.
        const std::size_t timeAt = row.find_first_not_of(' ', row.find(' '));
        // A row that does not reach the column has no common name and is skipped.
        if (row.size() > column)
            names.push_back({std::stod(row.substr(timeAt)), row.substr(column)});
    }
    return names;
}

// The catalogue's names number the forms of a class (".1", ".2"); a label says the name alone.
std::string withoutFormNumbers(std::string name) {
    // Removes a "." followed by 1, 2 or 3 when that digit ends the name or is followed by
    // something other than a letter or digit, so "X.2" becomes "X" while "X.25" stays; after a
    // removal the same position is checked again.
    for (std::size_t at = 0; (at = name.find('.', at)) != std::string::npos;) {
        const bool numbered =
            at + 1 < name.size() && name[at + 1] >= '1' && name[at + 1] <= '3' &&
            (at + 2 == name.size() || !std::isalnum(static_cast<unsigned char>(name[at + 2])));
        if (numbered)
            name.erase(at, 2);
        else
            ++at;
    }
    return name;
}

// With --label=name, a segment whose time has a common name in the text report is labelled with
// that name, and any other with its Tn type.
TEST(CliScoreFiles, TheNameLabelIsTheTnTypeWhereASetHasNoCommonName) {
    TempFolder folder;
    const std::string in = scoreDataFile("schoenberg-op19-2.mxl");
    const ProcessResult result =
        cli({"score", in, "--annotate", folder.file("n.xml"), "--label=name"});
    ASSERT_EQ(result.status, 0);
    std::map<double, std::string> names;
    for (const PlacedWords& name : commonNames(result.out))
        names[name.time] = withoutFormNumbers(name.text);
    const Json segments =
        Json::parse(runCommandAsJson(CommandId::ScoreByOnsets, in).text)["segments"];
    // Some but not all segments of this score must have a common name, so both kinds of label are
    // checked.
    EXPECT_GT(names.size(), 0u);
    EXPECT_LT(names.size(), segments.size());
    std::vector<PlacedWords> want;
    for (const Json& segment : segments) {
        const double time = segment["offset"].get<double>();
        want.push_back(
            {time, names.count(time) != 0 ? names[time] : segment["tn_type"].get<std::string>()});
    }
    EXPECT_EQ(lines(addedWords(scoreText(in), readFile(folder.file("n.xml")))), lines(want));
}

TEST(CliScoreFiles, TheChartIsTheDrawingOfTheReportsFrequencies) {
    TempFolder folder;
    const std::string in = scoreDataFile("bwv4.8.musicxml");
    // This run, in JSON with two --chart options, must end with status 64; the runs below draw the
    // charts, giving the value once as the next word and once after "=".
    const ProcessResult result = cli({"--format=json", "score", in, "--chart", folder.file("c.png"),
                                      "--chart", folder.file("c.svg")});
    EXPECT_EQ(result.status, 64);
    ASSERT_EQ(cli({"score", in, "--chart", folder.file("c.png")}).status, 0);
    ASSERT_EQ(cli({"score", in, "--chart=" + folder.file("c.svg")}).status, 0);
    std::vector<ChartBar> bars;
    const Json report = scoreJson(in);
    // The bars are the JSON summary's Forte names and counts, in the summary's order.
    for (const Json& tally : report["summary"])
        bars.push_back({tally["forte_name"].get<std::string>(), tally["count"].get<std::size_t>()});
    const std::string title = "bwv4.8.mxl, by onsets";
    // The PNG's text may be hinted otherwise than in this process; its size and bars are not.
    const Png png(folder.file("c.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), kChartPictureWidth);
    // The picture's height depends on the number of bars.
    EXPECT_EQ(png.height(), chartPictureHeight(bars.size(), true));
    // The layout the library computes for these bars gives each bar's expected box in pixels.
    const ChartLayout layout = chartLayout(bars, title, png.width(), png.height());
    ASSERT_EQ(layout.bars.size(), bars.size());
    for (const ChartBox& box : layout.bars) {
        // Along the bar's top edge, above its count.
        const double y = box.y + 2;
        double x = std::ceil(box.x) + 0.5;
        while (png.lightness({x, y}) < 128)
            ++x;
        EXPECT_NEAR(x - box.x, box.width, 1.5);
    }
    // Apart from the surface numbers, the SVG must be the library's drawing of the same bars and
    // title.
    EXPECT_EQ(withoutSurfaceNumbers(readFile(folder.file("c.svg"))),
              withoutSurfaceNumbers(setClassChartSvg(bars, title)));
    // Only the two pictures are written.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "c.svg"}));
}

// Each case fails with status 1 and leaves the folder as it was, with no annotated score, no new
// chart, and old.svg keeping its content, whether --chart comes before or after --annotate.
TEST(CliScoreFiles, AScoreThatCannotBeAnnotatedWritesNoFileAtAll) {
    TempFolder folder;
    const std::string midi = scoreDataFile("bwv66.6.mid");
    const std::string chorale = scoreDataFile("bwv4.8.musicxml");
    writeFile(folder.file("old.svg"), "old");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"score", midi, "--annotate", folder.file("m.musicxml"), "--chart",
          folder.file("old.svg")},
         "tonfeld-cli: " + midi +
             ": a MIDI file has no notation to write labels into; annotating needs a "
             "MusicXML score (.musicxml, .xml or .mxl)\n"},
        {{"score", chorale, "--chart", folder.file("old.svg"), "--annotate",
          folder.file("none/a.xml")},
         "tonfeld-cli: cannot write " + folder.file("none/a.xml") +
             ": No such file or directory\n"},
        {{"score", scoreDataFile("absent.mxl"), "--annotate", folder.file("a.xml")},
         "tonfeld-cli: " + scoreDataFile("absent.mxl") +
             ": cannot open the file (No such file or directory)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.svg"});
        EXPECT_EQ(readFile(folder.file("old.svg")), "old");
    }
}

TEST(CliScoreFiles, TheScoreBeingReadIsNeverWrittenOver) {
    TempFolder folder;
    const std::string score = folder.file("chorale.musicxml");
    const std::string original = readFile(scoreDataFile("bwv4.8.musicxml"));
    writeFile(score, original);
    // The link's target is relative, so it resolves inside the same folder; writing through the
    // link would overwrite the score.
    ASSERT_EQ(::symlink("chorale.musicxml", folder.file("link.xml").c_str()), 0);
    // Both the score's own path and a link to it are refused with status 1, and the score keeps
    // its bytes.
    for (const std::string& out : {score, folder.file("link.xml")}) {
        const ProcessResult result = cli({"score", score, "--annotate", out});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err,
                  "tonfeld-cli: cannot write " + out + ": it is the score being read\n");
        EXPECT_EQ(readFile(score), original);
    }
}

// Standard input is read once, for the report and the annotated score alike.
TEST(CliScoreFiles, AScoreFromStandardInputIsAnnotatedToo) {
    TempFolder folder;
    const std::string in = scoreDataFile("bwv66.6.mxl");
    // The score's bytes arrive on standard input.
    const ProcessResult result = cli(
        {"score", "-", "--annotate", folder.file("a.musicxml"), "--chart", folder.file("c.svg")},
        readFile(in));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The report must equal that of a run without output files.
    EXPECT_EQ(result.out, cli({"score", "-"}, readFile(in)).out);
    EXPECT_EQ(scoreJson(folder.file("a.musicxml"))["segments"], scoreJson(in)["segments"]);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.musicxml", "c.svg"}));
}

// The corpus analysis draws the same chart of its totals; a chart it cannot write is the error
// line and no report.
TEST(CliScoreFiles, TheCorpusChartIsTheDrawingOfItsTotals) {
    TempFolder folder;
    // An empty name gives the data folder itself.
    const std::string data = scoreDataFile("");
    const ProcessResult result = cli({"corpus", data, "--chart", folder.file("c.svg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, cli({"corpus", data}).out);
    const Json report = Json::parse(cli({"--format=json", "corpus", data}).out);
    std::vector<ChartBar> bars;
    for (const Json& tally : report["summary"])
        bars.push_back({tally["forte_name"].get<std::string>(), tally["count"].get<std::size_t>()});
    // The chart's title counts the files listed in the JSON report.
    const std::string title = std::to_string(report["files"].size()) + " scores, by onsets";
    EXPECT_EQ(withoutSurfaceNumbers(readFile(folder.file("c.svg"))),
              withoutSurfaceNumbers(setClassChartSvg(bars, title)));

    // A chart that cannot be written ends with status 1 and no report on standard output, and
    // leaves only the earlier chart in the folder.
    const ProcessResult failed = cli({"corpus", data, "--chart", folder.file("none/c.png")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, "tonfeld-cli: cannot write " + folder.file("none/c.png") +
                              ": No such file or directory\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"c.svg"});
}

}  // namespace
