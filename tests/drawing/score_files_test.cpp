// SPDX-License-Identifier: GPL-3.0-or-later
// The score command with its request: how the score is read, and what is written besides.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "drawing/score_files.h"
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

// The request's reading reaches the reader, for the report and for the annotated score alike.
TEST(ScoreFilesRequest, ReadsTheScoreAsItsReadingSays) {
    const TempFolder folder;
    const std::string path = folder.file("grace.musicxml");
    std::ofstream(path) << kGraceScore;
    // D is class 2. Leaving the grace note out gives a first segment of {0}, and including it
    // gives {0, 2}.
    const struct {
        GraceNotes grace;
        const char* want;
    } cases[] = {
        {GraceNotes::LeftOut, R"("segments":[{"measure":"1","offset":0,"pcs":[0],)"},
        {GraceNotes::Included, R"("segments":[{"measure":"1","offset":0,"pcs":[0,2],)"},
    };
    for (const auto& c : cases) {
        ScoreFilesRequest request;
        request.reading.graceNotes = c.grace;
        const Outcome plain = analyseScoreWithFiles(CommandId::ScoreByOnsets, path, request, true);
        ASSERT_TRUE(plain.isReport()) << plain.text;
        EXPECT_NE(plain.text.find(c.want), std::string::npos) << plain.text;
        // Without an annotated path, no file is written next to the score.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"grace.musicxml"});

        // Asking for an annotated score does not change the report.
        request.annotatedPath = folder.file("out.musicxml");
        const Outcome annotated =
            analyseScoreWithFiles(CommandId::ScoreByOnsets, path, request, true);
        EXPECT_EQ(annotated.text, plain.text);
        std::ifstream in(request.annotatedPath);
        const std::string written((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        // The written score labels the first segment with the class of its set: 2-2 for {0, 2} and
        // 1-1 for {0}.
        const std::string label = c.grace == GraceNotes::Included ? ">2-2<" : ">1-1<";
        EXPECT_NE(written.find(label), std::string::npos) << written;
        // The file is removed so that the next case's check still finds only the score in the
        // folder.
        std::remove(request.annotatedPath.c_str());
    }
}

}  // namespace
