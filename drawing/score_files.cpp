// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <list>
#include <stdexcept>

#include "commands/scores/score_commands.h"
#include "drawing/set_class_chart.h"
#include "files/pending_output.h"

namespace {

// One file to write: its final name, its whole contents made in advance, and the pending output
// that holds them until every file can take its name.
struct OutputFile {
    std::string path;
    std::string bytes;
    PendingOutput output;
};

// Every write failure in this file reaches the caller as this one message form, "cannot write
// PATH: reason".
[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
}

// An error code of 0 is read as the output having been refused because it names the score being
// read.
void check(const OutputFile& file, bool done) {
    if (done)
        return;
    // No errno: the output is the input itself.
    cannotWrite(file.path, file.output.error() == 0 ? "it is the score being read"
                                                    : std::strerror(file.output.error()));
}

// Every file is complete on disk before any takes its name, so that a late failure leaves the
// earlier files as they were.
void writeTogether(std::list<OutputFile>& files, const std::string& inputPath) {
    // Each output is opened with the input's path so that one naming the score being read is
    // refused before any bytes are written.
    for (OutputFile& file : files)
        check(file, file.output.open(file.path, inputPath));
    // Only checked for the two-file case; analyseScoreWithFiles adds the annotated score first, so
    // back() is the chart.
    if (files.size() == 2 && files.front().output.sameFileAs(files.back().output))
        cannotWrite(files.back().path, "the annotated score and the chart name the same file");
    std::vector<PendingOutput*> outputs;
    for (OutputFile& file : files) {
        check(file, file.output.append(file.bytes));
        outputs.push_back(&file.output);
    }
    // finishTogether reports the output that failed, if any; its file's error code becomes the
    // message through check.
    if (const PendingOutput* failed = finishTogether(outputs)) {
        for (const OutputFile& file : files) {
            if (&file.output == failed)
                check(file, false);
        }
    }
}

// Case-insensitive: "Score.MXL" asks for compressed MusicXML, "score.mxl.xml" does not.
bool compressedName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".mxl";
}

// Any name that is not ".png" gets SVG. Cairo's runtime_error is rethrown with the path in front,
// and cannotWrite never returns, so no value is needed after the catch.
std::string chartPicture(const std::string& path, const std::vector<ChartBar>& bars,
                         const std::string& title) {
    try {
        return chartFileKind(path) == ChartFileKind::Png ? setClassChartPng(bars, title)
                                                         : setClassChartSvg(bars, title);
    } catch (const std::runtime_error& error) {
        cannotWrite(path, error.what());
    }
}

// One bar per tally, in tally order and unfiltered; chartBars later drops zero counts, sorts and
// caps them.
std::vector<ChartBar> chartFrequencies(const ScoreSegments& found) {
    std::vector<ChartBar> bars;
    for (const SetClassTally& tally : found.tallies)
        bars.push_back({tally.setClass->name, tally.count});
    return bars;
}

std::string chartBytes(const std::string& path, const ScoreSegments& found,
                       const CommandInfo& info) {
    return chartPicture(path, chartFrequencies(found), scoreChartTitle(found, info));
}

}  // namespace

void writeSetClassChart(const std::string& path, const std::vector<ChartBar>& frequencies,
                        const std::string& title) {
    // A std::list keeps each element's address fixed as more are added, which the references taken
    // here and the pointers writeTogether collects rely on. The empty input path means no score
    // has to be protected.
    std::list<OutputFile> files;
    OutputFile& file = files.emplace_back();
    file.path = path;
    file.bytes = chartPicture(path, frequencies, title);
    writeTogether(files, "");
}

std::string scoreChartTitle(const ScoreSegments& found, const CommandInfo& info) {
    // A score with no title and file "op27.musicxml" gets "op27.musicxml, by " followed by the
    // command's CLI choice.
    std::string title =
        found.title.empty() ? std::filesystem::path(found.file).filename().string() : found.title;
    title += ", by ";
    title += info.cli.choice;
    return title;
}

Outcome analyseScoreWithFiles(CommandId command, const std::string& path,
                              const ScoreFilesRequest& request, bool json) {
    const CommandInfo& info = commandInfo(command);
    // Both files' bytes are made before writeTogether runs, so a score that cannot be annotated or
    // a chart that cannot be drawn throws before anything reaches the disk.
    return scoreCommandKeepingBytes(
        info, path, [&](ScoreSegments& found, const std::string& bytes) {
            Outcome report = json ? scoreReportJson(info, path, found) : scoreReport(info, found);
            // Everything is made before any file is touched.
            std::list<OutputFile> files;
            // The annotated score is added before the chart, which the same-file check in
            // writeTogether depends on.
            if (!request.annotatedPath.empty()) {
                OutputFile& file = files.emplace_back();
                file.path = request.annotatedPath;
                file.bytes =
                    annotatedScore(bytes, path, found, request.label,
                                   compressedName(file.path) ? AnnotatedForm::CompressedMusicXml
                                                             : AnnotatedForm::MusicXml);
            }
            if (!request.chartPath.empty()) {
                OutputFile& file = files.emplace_back();
                file.path = request.chartPath;
                file.bytes = chartBytes(file.path, found, info);
            }
            writeTogether(files, path);
            return report;
        });
}
