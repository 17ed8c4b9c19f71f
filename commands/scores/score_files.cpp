// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/scores/score_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "commands/scores/score_commands.h"
#include "drawing/set_class_chart.h"
#include "files/files_together.h"

namespace {

// A chart that cannot be drawn ends here, and its error line reads "cannot write PATH: reason".
[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
}

// These are the two texts writeFilesTogether is given for outputs it will not write: two outputs
// naming one file, or an output naming the score being read.
const FilesTogetherTexts kTexts = {"the annotated score and the chart name the same file",
                                   "it is the score being read"};

std::string chartPicture(const std::string& path, const std::vector<ChartBar>& bars,
                         const std::string& title) {
    // The path's extension picks PNG or SVG. A drawing's std::runtime_error is rethrown with the
    // chart's path; any other exception passes through unchanged.
    try {
        return chartFileKind(path) == ChartFileKind::Png ? setClassChartPng(bars, title)
                                                         : setClassChartSvg(bars, title);
    } catch (const std::runtime_error& error) {
        // cannotWrite never returns, so no value is needed after the catch.
        cannotWrite(path, error.what());
    }
}

std::vector<ChartBar> chartFrequencies(const ScoreSegments& found) {
    std::vector<ChartBar> bars;
    // Bars come in the tallies' order: most frequent first, with ties in Forte's order.
    for (const SetClassTally& tally : found.tallies)
        bars.push_back({tally.setClass->name, tally.count});
    return bars;
}

std::string chartBytes(const std::string& path, const ScoreSegments& found,
                       const CommandInfo& info) {
    return chartPicture(path, chartFrequencies(found), scoreChartTitle(found, info));
}

// The label --label names; the command line has checked it.
SonorityLabel labelNamed(const std::string& word) {
    // After the command line's check, an unknown word cannot reach here; the fallback is the
    // default label.
    for (const SonorityLabelWord& known : sonorityLabelWords()) {
        if (word == known.word)
            return known.label;
    }
    return SonorityLabel::TnType;
}

}  // namespace

ScoreReading scoreReadingOf(const GivenOptions& options) {
    ScoreReading reading;
    // Only "include" changes the reading; any other text, an empty one included, keeps
    // ScoreReading's default.
    if (options.text("--grace") == "include")
        reading.graceNotes = GraceNotes::Included;
    return reading;
}

std::optional<AnnotatedForm> annotatedFormOf(const std::string& path) {
    // extension() keeps the dot and takes only the last one, so "Piece.MXL" gives ".mxl" once
    // lowercased, and "a.xml.bak" gives ".bak" and no form. The unsigned char cast keeps bytes
    // above 127 in tolower's range.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".musicxml" || extension == ".xml")
        return AnnotatedForm::MusicXml;
    if (extension == ".mxl")
        return AnnotatedForm::CompressedMusicXml;
    return std::nullopt;
}

void writeSetClassChart(const std::string& path, const std::vector<ChartBar>& frequencies,
                        const std::string& title) {
    // No score path is passed here, so only clashes among the outputs are checked.
    writeFilesTogether({{path, chartPicture(path, frequencies, title)}}, kTexts);
}

std::string scoreChartTitle(const ScoreSegments& found, const CommandInfo& info) {
    // An untitled score at "/scores/op1.xml" cut by onsets gets the title "op1.xml, by onsets".
    std::string title =
        found.title.empty() ? std::filesystem::path(found.file).filename().string() : found.title;
    title += ", by ";
    title += info.cli.choice;
    return title;
}

Outcome analyseScoreWithFiles(const CommandInfo& info, const std::string& path,
                              const GivenOptions& options, bool json) {
    // An empty option text means that file was not asked for.
    const std::string annotatedPath = options.text("--annotate");
    const std::string chartPath = options.text("--chart");
    const SonorityLabel label = labelNamed(options.text("--label"));
    const ScoreReading reading = scoreReadingOf(options);
    return scoreCommandKeepingBytes(
        info, path, reading, [&](ScoreSegments& found, const std::string& bytes) {
            // The report is made first but returned only once every file below is made and
            // written; a throw in between drops it in favour of the error line.
            Outcome report = json ? scoreReportJson(info, path, found) : scoreReport(info, found);
            // Everything is made before any file is touched.
            std::vector<FileToWrite> files;
            if (!annotatedPath.empty()) {
                // A name the command line did not check is written as plain MusicXML.
                const AnnotatedForm form =
                    annotatedFormOf(annotatedPath).value_or(AnnotatedForm::MusicXml);
                files.push_back({annotatedPath, annotatedScore(bytes, path, found, label, form)});
            }
            if (!chartPath.empty())
                files.push_back({chartPath, chartBytes(chartPath, found, info)});
            // The score's path is passed so that an output naming it is refused rather than
            // written over.
            writeFilesTogether(files, kTexts, path);
            return report;
        });
}
