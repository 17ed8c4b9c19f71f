// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/corpus_output.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/outcome_writer.h"
#include "cli/terminal_text.h"
#include "commands/corpus/corpus_report.h"
#include "commands/scores/score_files.h"
#include "drawing/set_class_chart.h"

namespace {

using Clock = std::chrono::steady_clock;

// A line on standard error that the next one overwrites, while standard error is a terminal;
// nothing at all otherwise, so that a log or a pipe gets only the lines that matter.
class ProgressLine {
public:
    // shown_ is settled once, when the object is made: if standard error is redirected partway
    // through the run, the line still follows the first answer. start_ is the zero point for the
    // files-per-second rate.
    ProgressLine() : shown_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

    void show(std::size_t done, std::size_t total) {
        if (!shown_)
            return;
        const Clock::time_point now = Clock::now();
        // At most one redraw every 200 ms, so a fast run does not spend its time writing to the
        // terminal. The call with done equal to total is always drawn, so the final count is what
        // stays on screen.
        if (done != total && now - last_ < std::chrono::milliseconds(200))
            return;
        last_ = now;
        // Example: 500 files done 2.0 s after the start gives "500/1200 files, 250 files/s". A
        // zero elapsed time shows a rate of 0 rather than dividing by zero.
        const double seconds = std::chrono::duration<double>(now - start_).count();
        char line[96];
        std::snprintf(line, sizeof line, "\r%zu/%zu files, %.0f files/s", done, total,
                      seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
        std::fputs(line, stderr);
        // The ANSI erase-to-end-of-line sequence: without it, a shorter line drawn over a longer
        // one would leave the old line's tail visible.
        std::fputs("\x1b[K", stderr);
        std::fflush(stderr);
        // Tells clear() that the terminal line now holds progress text that must be wiped.
        drawn_ = true;
    }

    // Before any other line, and at the end: the terminal's line as it was.
    void clear() {
        if (drawn_)
            std::fputs("\r\x1b[K", stderr);
        drawn_ = false;
    }

private:
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_;
    Clock::time_point last_{};
};

// The whole line goes out in a single fwrite, after terminalLine has made the text fit for a
// terminal.
void writeErrorLine(const std::string& text) {
    const std::string line = terminalLine(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int runCorpusInvocation(const Invocation& invocation) {
    const CommandInfo& info = commandInfo(invocation.command);
    OutcomeWriter writer;
    ProgressLine progress;
    bool headerWritten = false;
    const bool csv = invocation.format == OutputFormat::Csv;
    const std::string chartPath = invocation.options.text("--chart");
    // The --jobs value is passed through as given, and 0 is passed when the option is absent. Both
    // callbacks run from inside this call, and they share progress, writer and headerWritten with
    // the code below.
    const CorpusSummary summary = analyseCorpusPaths(
        info, invocation.paths,
        static_cast<unsigned>(invocation.options.number("--jobs").value_or(0)), csv, {},
        [&](std::size_t done, std::size_t total) {
            progress.show(done, total);
            // Once standard output has failed, nothing more would arrive.
            return writer.outputGood();
        },
        [&](const CorpusFile& file) {
            // The progress line is wiped first, so the error starts at the left margin instead of
            // after the "n/m files" text.
            if (!file.read()) {
                progress.clear();
                writeErrorLine(file.file + ": " + file.problem);
                return;
            }
            // Text and JSON reports are written only once, after every file has been read. Only
            // CSV streams rows per file.
            if (!csv)
                return;
            // The header goes out just before the first readable file's rows. If no file can be
            // read, no header is written at all.
            if (!headerWritten)
                writer.write(Outcome::report(kCorpusCsvHeader));
            headerWritten = true;
            writer.write(Outcome::report(corpusCsvRows(file)));
        },
        scoreReadingOf(invocation.options));
    progress.clear();
    const std::string failed = std::to_string(summary.failures.size());
    // With no file read, the message tells the cases apart. Nothing found and nothing failed means
    // there were no score files; otherwise, for example 3 found and all 3 failed, the message is
    // "none of the 3 could be read".
    if (summary.files.empty()) {
        writer.write(Outcome::error(summary.found == 0 && summary.failures.empty()
                                        ? noScoreFilesLine(info, invocation.paths)
                                        : "none of the " + failed + " could be read"));
        return writer.finish();
    }
    // The chart is written before any report. If it cannot be written, the run ends with an error
    // status and prints no report.
    if (!chartPath.empty()) {
        std::vector<ChartBar> bars;
        for (const auto& [name, count] : corpusCounts(summary))
            bars.push_back({name, count});
        try {
            writeSetClassChart(chartPath, bars, corpusChartTitle(summary));
        } catch (const std::runtime_error& error) {
            writer.write(Outcome::error(error.what()));
            return writer.finish();
        }
    }
    if (invocation.json())
        writer.write(Outcome::report(corpusReportJson(summary)));
    else if (!csv)
        writer.write(Outcome::report(corpusReportText(info, summary)));
    // Standard output is flushed before the failure count is written to standard error. The
    // failures do not raise the status: 10 read and 2 failed prints "2 of 12 could not be read",
    // and the status can still be 0.
    const int status = writer.finish();
    if (!summary.failures.empty()) {
        writeErrorLine("tonfeld-cli: " + failed + " of " +
                       std::to_string(summary.files.size() + summary.failures.size()) +
                       " could not be read");
    }
    return status;
}
