// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus analysis in the library: which files a folder gives, the pool of threads handing
// the files over in path order whatever their number, a run stopped on request, and the totals
// across the corpus.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "commands/corpus/corpus_commands.h"
#include "commands/corpus/corpus_files.h"
#include "commands/corpus/corpus_report.h"
#include "commands/corpus/corpus_run.h"
#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "tests/support/data_paths.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(CorpusFiles, TakesScoresByTheEndOfTheirNameInAnyCase) {
    const struct {
        const char* name;
        bool score;
    } cases[] = {
        {"a.musicxml", true}, {"a.xml", true},      {"a.mxl", true},      {"a.mid", true},
        {"a.midi", true},     {"A.MXL", true},      {"a.MusicXML", true}, {"a.Mid", true},
        {"a.txt", false},     {"a.mxl.bak", false}, {"mxl", false},       {"a.xmlx", false},
        {"a.pdf", false},     {"a.mi", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isScoreFileName(c.name), c.score) << c.name;
}

// Below a folder: every score at any depth, sorted, each once; no hidden file or folder, no
// other file, no folder reached through a link (a link back up would never end). A path given
// that is not a folder is taken whatever its name.
TEST(CorpusFiles, WalksFoldersAndSortsWhatTheyHold) {
    const TempFolder folder;
    const std::string root = folder.file("root");
    for (const std::string inner : {"", "/b", "/b/c", "/.hidden", "/a"})
        ::mkdir((root + inner).c_str(), 0755);
    for (const std::string file : {"/z.mid", "/b/c/deep.musicxml", "/b/one.xml", "/a/two.MXL",
                                   "/.hidden/x.mxl", "/a/.x.mxl", "/a/notes.txt"})
        writeFile(root + file, "");
    ASSERT_EQ(::symlink(root.c_str(), (root + "/b/up").c_str()), 0);
    ASSERT_EQ(::symlink((root + "/z.mid").c_str(), (root + "/b/link.mid").c_str()), 0);
    writeFile(folder.file("notes.txt"), "");

    const ScoreFileList list =
        findScoreFiles({root, folder.file("notes.txt"), root + "/b/one.xml", root + "/"});
    // The folder named again with a slash, and one of its files named on its own, add nothing.
    EXPECT_EQ(list.files,
              (std::vector<std::string>{folder.file("notes.txt"), root + "/a/two.MXL",
                                        root + "/b/c/deep.musicxml", root + "/b/link.mid",
                                        root + "/b/one.xml", root + "/z.mid"}));
    EXPECT_TRUE(list.failures.empty());
}

TEST(CorpusFiles, NamesAFolderItCannotList) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root lists every folder";
    const TempFolder folder;
    ::mkdir(folder.file("locked").c_str(), 0);
    writeFile(folder.file("a.mid"), "");
    const ScoreFileList list = findScoreFiles({folder.path()});
    ::chmod(folder.file("locked").c_str(), 0755);
    EXPECT_EQ(list.files, std::vector<std::string>{folder.file("a.mid")});
    ASSERT_EQ(list.failures.size(), 1u);
    EXPECT_EQ(list.failures[0].file, folder.file("locked"));
    EXPECT_EQ(list.failures[0].problem, "cannot list the folder (Permission denied)");
}

// Many files, some unreadable, each read by whichever thread is free.
std::vector<std::string> mixedFiles(const TempFolder& folder) {
    std::vector<std::string> files;
    const char* const scores[] = {"bwv66.6.mxl", "bwv66.6.mid", "bwv4.8.musicxml",
                                  "schoenberg-op19-2.mxl"};
    for (int i = 0; i < 24; ++i) {
        if (i % 5 == 3) {
            files.push_back(folder.file("damaged" + std::to_string(i) + ".mid"));
            writeFile(files.back(), "MThd");
        } else {
            files.push_back(scoreDataFile(scores[i % 4]));
        }
    }
    return files;
}

TEST(CorpusRun, HandsTheFilesOverInTheirOrderWhateverTheThreads) {
    const TempFolder folder;
    const std::vector<std::string> files = mixedFiles(folder);
    std::vector<std::string> want;
    for (const std::string& file : files) {
        const CorpusFile one = analyseCorpusFile(file, CorpusOptions());
        want.push_back(one.file + " " + one.problem + " " + std::to_string(one.segments) + " " +
                       std::to_string(one.classes.size()));
    }
    for (unsigned jobs : {1u, 2u, 3u, 8u, 40u}) {
        CorpusOptions options;
        options.jobs = jobs;
        std::vector<std::string> got;
        std::vector<std::size_t> done;
        const std::size_t taken = runCorpus(
            files, options,
            [&got](CorpusFile&& one) {
                got.push_back(one.file + " " + one.problem + " " + std::to_string(one.segments) +
                              " " + std::to_string(one.classes.size()));
            },
            [&done](std::size_t now, std::size_t total) {
                EXPECT_EQ(total, 24u);
                done.push_back(now);
                return true;
            });
        EXPECT_EQ(taken, files.size()) << jobs;
        EXPECT_EQ(got, want) << jobs;
        EXPECT_TRUE(std::is_sorted(done.begin(), done.end())) << jobs;
        EXPECT_EQ(done.back(), files.size()) << jobs;
    }
}

TEST(CorpusRun, StopsWhenProgressSaysSo) {
    const TempFolder folder;
    const std::vector<std::string> files = mixedFiles(folder);
    for (std::size_t stopAt : {0u, 1u, 7u}) {
        CorpusOptions options;
        options.jobs = 3;
        std::size_t got = 0;
        const std::size_t taken = runCorpus(
            files, options, [&got](CorpusFile&&) { ++got; },
            [stopAt](std::size_t now, std::size_t) { return now < stopAt; });
        EXPECT_EQ(taken, stopAt);
        EXPECT_EQ(got, stopAt);
    }
}

// The segments of one file: a file in which nothing sounds fails as the score analysis does,
// and a file's segments are kept only when asked for.
TEST(CorpusRun, ReadsOneFileAsTheScoreAnalysisDoes) {
    CorpusOptions options;
    options.by = Segmentation::Measures;
    options.keepSegments = true;
    const CorpusFile bach = analyseCorpusFile(scoreDataFile("bwv4.8.musicxml"), options);
    EXPECT_TRUE(bach.read());
    EXPECT_EQ(bach.title, "bwv4.8.mxl");
    EXPECT_EQ(bach.composer, "J.S. Bach");
    EXPECT_EQ(bach.segments, 14u);
    EXPECT_EQ(bach.segmentList.size(), 14u);
    EXPECT_EQ(bach.segmentList[0].measure, "0");
    options.keepSegments = false;
    EXPECT_TRUE(analyseCorpusFile(scoreDataFile("bwv4.8.musicxml"), options).segmentList.empty());

    const TempFolder folder;
    writeFile(folder.file("rests.musicxml"), R"(<?xml version="1.0"?>
<score-partwise><part-list><score-part id="P1"/></part-list>
<part id="P1"><measure number="1"><attributes><divisions>1</divisions></attributes>
<note><rest/><duration>4</duration></note></measure></part></score-partwise>)");
    options.silentScore = "nothing sounds";
    const CorpusFile rests = analyseCorpusFile(folder.file("rests.musicxml"), options);
    EXPECT_EQ(rests.problem, "nothing sounds");
    EXPECT_EQ(rests.segments, 0u);
}

CorpusFile fileWith(std::vector<std::pair<const char*, std::size_t>> classes) {
    CorpusFile file;
    for (const auto& [name, count] : classes) {
        file.classes.emplace_back(setClassNamed(name), count);
        file.segments += count;
    }
    return file;
}

// Most frequent first; classes found equally often in Forte's order, whatever the files' order.
TEST(CorpusTotals, CountsSegmentsAndFilesOfEachClass) {
    CorpusTotals totals;
    totals.add(fileWith({{"3-11", 5}, {"4-27", 1}, {"6-Z13", 2}}));
    totals.add(fileWith({{"2-4", 2}, {"3-11", 1}, {"4-27", 1}}));
    totals.add(fileWith({}));
    EXPECT_EQ(totals.segments(), 12u);
    const std::vector<SetClassFrequency> got = totals.frequencies();
    ASSERT_EQ(got.size(), 4u);
    const struct {
        const char* name;
        std::size_t count;
        std::size_t files;
    } want[] = {{"3-11", 6, 2}, {"2-4", 2, 1}, {"4-27", 2, 2}, {"6-Z13", 2, 1}};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].forteName, want[i].name) << i;
        EXPECT_EQ(got[i].count, want[i].count) << i;
        EXPECT_EQ(got[i].files, want[i].files) << i;
        EXPECT_DOUBLE_EQ(got[i].share, static_cast<double>(want[i].count) / 12.0) << i;
    }
}

// A spreadsheet sorts the rows by their numbers: times that never end in decimals must not be
// cut so short that they pass a neighbour written exactly.
TEST(CorpusCsv, WritesTimesThatKeepTheSegmentsOrder) {
    CorpusFile file;
    file.file = "song.musicxml";
    const PitchMask fifth = PitchMask().with(0).with(7);
    const Rational times[] = {Rational(2, 3), Rational(6668, 10000), Rational(9, 2),
                              Rational(139) + Rational(1, 3), Rational(1393334, 10000)};
    for (const Rational& time : times)
        file.segmentList.push_back({"1", time, fifth, setClassOf(fifth)});
    const std::string rows = corpusCsvRows(file);
    EXPECT_EQ(rows,
              "song.musicxml,1,0.6666666666666666,0 7,2-5,2-5\n"
              "song.musicxml,1,0.6668,0 7,2-5,2-5\n"
              "song.musicxml,1,4.5,0 7,2-5,2-5\n"
              "song.musicxml,1,139.33333333333334,0 7,2-5,2-5\n"
              "song.musicxml,1,139.3334,0 7,2-5,2-5\n");
}

// The row's three builders: an empty entry is refused, a folder without scores is the Messages
// line, and a run stopped from the progress dialog reports the files it read.
TEST(CorpusCommand, RefusesFailsAndStopsAsTheWindowNeeds) {
    const CommandInfo& info = commandInfo(CommandId::CorpusByOnsets);
    const TempFolder folder;
    const Outcome refused = runCommand(CommandId::CorpusByOnsets, "");
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_EQ(refused.caption, info.refusal.caption);
    EXPECT_EQ(runCommandAsJson(CommandId::CorpusByMeasures, "").text, info.refusal.message);

    const Outcome empty = runCommand(CommandId::CorpusByOnsets, folder.path());
    EXPECT_TRUE(empty.isError());
    EXPECT_EQ(empty.text, folder.path() + ": no MusicXML or MIDI file found");

    for (const char* name : {"a.mxl", "b.mxl", "c.mxl"})
        writeFile(folder.file(name), readFile(scoreDataFile("bwv66.6.mxl")));
    std::vector<std::size_t> seen;
    const Outcome stopped = info.build.watched(info, folder.path(),
                                               [&seen](std::size_t done, std::size_t total) {
                                                   seen.push_back(total);
                                                   return done < 2;
                                               },
                                               {});
    ASSERT_TRUE(stopped.isReport()) << describe(stopped);
    EXPECT_NE(stopped.text.find("\nstopped after 2 of 3 score files; 2 files read, 0 could not "
                                "be read; 102 segments\n"),
              std::string::npos)
        << stopped.text;
    EXPECT_EQ(seen.back(), 3u);
    // What a chart of the run shows: every segment counted once, most frequent first.
    SetClassCounts counts;
    std::string title;
    const Outcome whole = info.build.watched(
        info, folder.path(), {}, [&](const SetClassCounts& found, const std::string& what) {
            counts = found;
            title = what;
        });
    EXPECT_EQ(whole.text, runCommand(CommandId::CorpusByOnsets, folder.path()).text);
    EXPECT_NE(whole.text.find("\n3 files read, 0 could not be read; 153 segments\n"),
              std::string::npos);
    EXPECT_EQ(title, "3 scores, by onsets");
    std::size_t segments = 0;
    for (const auto& [name, count] : counts)
        segments += count;
    EXPECT_EQ(segments, 153u);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end(),
                               [](const auto& a, const auto& b) { return a.second > b.second; }));
    EXPECT_EQ(counts.front().first, "3-11");
}

}  // namespace
