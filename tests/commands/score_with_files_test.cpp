// SPDX-License-Identifier: GPL-3.0-or-later
// The score command with its options: how the score is read, and what is written besides.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "commands/command_table.h"
#include "commands/scores/score_files.h"
#include "tests/support/temp_folder.h"

namespace {

// A grace note D before C, then G.
const char kGraceScore[] = R"(<score-partwise><part id="P1"><measure number="1">
<attributes><divisions>1</divisions></attributes>
<note><grace/><pitch><step>D</step><octave>4</octave></pitch><type>eighth</type></note>
<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration></note>
<note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration></note>
</measure></part></score-partwise>
)";

// --grace reaches the reader, for the report and for the annotated score alike.
TEST(ScoreWithFiles, ReadsTheScoreAsGraceSays) {
    // The grace note D is the only difference between the two cases. With "exclude" the first
    // segment holds C alone, [0], labelled 1-1. With "include" it holds C and D, [0,2], labelled
    // 2-2.
    const TempFolder folder;
    const std::string path = folder.file("grace.musicxml");
    std::ofstream(path) << kGraceScore;
    const struct {
        const char* grace;
        const char* want;
        const char* label;
    } cases[] = {
        {"exclude", R"("segments":[{"measure":"1","offset":0,"pcs":[0],)", ">1-1<"},
        {"include", R"("segments":[{"measure":"1","offset":0,"pcs":[0,2],)", ">2-2<"},
    };
    const CommandInfo& row = commandInfo(CommandId::ScoreByOnsets);
    for (const auto& c : cases) {
        GivenOptions options;
        options.add("--grace", c.grace);
        // Without --annotate, the command must write nothing, so the folder still holds only the
        // score afterwards.
        const Outcome plain = analyseScoreWithFiles(row, path, options, true);
        ASSERT_TRUE(plain.isReport()) << plain.text;
        EXPECT_NE(plain.text.find(c.want), std::string::npos) << plain.text;
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"grace.musicxml"});

        const std::string annotatedPath = folder.file("out.musicxml");
        options.add("--annotate", annotatedPath);
        // Adding --annotate must leave the report unchanged. The written file must carry the same
        // grace choice in its segment label.
        const Outcome annotated = analyseScoreWithFiles(row, path, options, true);
        EXPECT_EQ(annotated.text, plain.text);
        std::ifstream in(annotatedPath);
        const std::string written((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        EXPECT_NE(written.find(c.label), std::string::npos) << written;
        // Removing the written score lets the next case's folder check see only the input file
        // again.
        std::remove(annotatedPath.c_str());
    }
}

}  // namespace
