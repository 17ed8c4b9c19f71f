// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/corpus/corpus_report.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "commands/command_table.h"
#include "commands/report/json_report.h"
#include "commands/report/report_text.h"
#include "commands/scores/score_analysis.h"
#include "model/set_class.h"
#include "model/utf8.h"
#include "score/score_text.h"

// The column order that corpusCsvRows writes each row in.
const char kCorpusCsvHeader[] = "file,measure,offset,pcs,forte_name,tn_type\n";

namespace {

// Characters, not bytes, so that a title in any script keeps its column.
std::size_t widthOf(const std::string& text) {
    // utf8CharacterLength giving 0 is taken as 1, so the loop always advances and every byte
    // belongs to some counted character.
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size(); ++width)
        at += std::max<std::size_t>(utf8CharacterLength(text, at), 1);
    return width;
}

void pad(std::string& out, const std::string& text, std::size_t width, bool right) {
    // Text as wide as the column or wider gets no fill.
    const std::size_t fill = width > widthOf(text) ? width - widthOf(text) : 0;
    if (right)
        out.append(fill, ' ');
    out += text;
    if (!right)
        out.append(fill, ' ');
}

// Columns as wide as their widest entry, two spaces apart, a line ending with its last entry;
// `right` marks the columns of numbers.
template <std::size_t N>
void appendTable(std::string& out, const std::vector<std::array<std::string, N>>& rows,
                 const std::array<bool, N>& right) {
    // The header is rows[0], so it widens its columns like any entry.
    std::array<std::size_t, N> widths{};
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < N; ++i)
            widths[i] = std::max(widths[i], widthOf(row[i]));
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < N; ++i) {
            pad(line, row[i], widths[i], right[i]);
            // Every column, the last included, is followed by two spaces; the trimming below
            // removes them from the line's end, so an empty composer leaves the line ending at the
            // title. A row of empty entries trims to an empty line, since npos + 1 is 0.
            line += "  ";
        }
        out += line.substr(0, line.find_last_not_of(' ') + 1);
        out += '\n';
    }
}

// A share of 0.1234 prints as "12.34%"; "%%" writes the sign itself.
std::string percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", share * 100.0);
    return text;
}

// When stopped, the first number counts every failure with the files read: 3 read and 1 failure
// out of 10 found gives "stopped after 4 of 10 score files; 3 files read, 1 could not be read;
// ...".
std::string countLine(const CorpusSummary& summary) {
    std::string line;
    if (summary.stopped) {
        line = "stopped after " + std::to_string(summary.files.size() + summary.failures.size()) +
               " of " + std::to_string(summary.found) + " score files; ";
    }
    line += std::to_string(summary.files.size()) +
            (summary.files.size() == 1 ? " file read, " : " files read, ") +
            std::to_string(summary.failures.size()) + " could not be read; " +
            std::to_string(summary.totals.segments()) + " segments\n";
    return line;
}

// A CSV field, quoted when it holds a comma, a quote or a line break (RFC 4180).
void appendCsvField(std::string& out, const std::string& text) {
    // Only a field holding a comma, quote or line break is quoted.
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        // An inner quote is doubled: a"b is written "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

// Lists the files, runs them through runCorpus and folds each result into the summary; `found`
// counts the files listed, while `failures` starts with the folders that could not be listed.
CorpusSummary analyseCorpusPaths(const CommandInfo& info, const std::vector<std::string>& paths,
                                 unsigned jobs, bool keepSegments, const BusyStart& busy,
                                 const ProgressWatch& progress,
                                 const std::function<void(const CorpusFile&)>& each,
                                 const ScoreReading& reading) {
    CorpusSummary summary;
    summary.paths = paths;
    summary.by = info.cli.choice;
    ScoreFileList list = findScoreFiles(paths);
    summary.found = list.files.size();
    summary.failures = std::move(list.failures);
    // `each` sees the unlisted folders before any file, with only the path and problem set.
    if (each) {
        for (const CorpusFailure& failure : summary.failures) {
            CorpusFile unlisted;
            unlisted.file = failure.file;
            unlisted.problem = failure.problem;
            each(unlisted);
        }
    }
    // Without files the busy notice is never sent and `found` stays 0, which corpusCommand turns
    // into its no-score error.
    if (list.files.empty())
        return summary;
    announceBusy(busy, info.prompt.busy);

    CorpusOptions options;
    options.by = segmentationOf(info);
    options.jobs = jobs;
    options.keepSegments = keepSegments;
    options.reading = reading;
    // A file in which nothing sounds fails as the score analysis fails on it.
    options.silentScore = commandInfo(CommandId::ScoreByOnsets).report.error;
    // runCorpus calls this on the calling thread, one file at a time in file order, so the summary
    // is changed without a lock.
    const std::size_t taken = runCorpus(
        list.files, options,
        [&summary, &each](CorpusFile&& file) {
            if (each)
                each(file);
            // A failed file goes to `failures` only and adds nothing to the totals.
            if (!file.read()) {
                summary.failures.push_back({std::move(file.file), std::move(file.problem)});
                return;
            }
            summary.totals.add(file);
            summary.files.push_back({std::move(file.file), std::move(file.title),
                                     std::move(file.composer), file.segments, file.classes.size()});
        },
        progress);
    // Fewer files taken than found means progress asked to stop.
    summary.stopped = taken < list.files.size();
    // The folders that could not be listed among the files, by path.
    std::stable_sort(
        summary.failures.begin(), summary.failures.end(),
        [](const CorpusFailure& a, const CorpusFailure& b) { return a.file < b.file; });
    return summary;
}

// The paths joined by ", ", then the row's error: "a, b: " followed by it.
std::string noScoreFilesLine(const CommandInfo& info, const std::vector<std::string>& paths) {
    std::string line;
    for (const std::string& path : paths)
        line += (line.empty() ? "" : ", ") + asUtf8(path);
    return line + ": " + info.report.error;
}

// Header, the paths separated by single spaces, " by " and the row's choice, then the files table,
// the count line, the set classes and the failures.
std::string corpusReportText(const CommandInfo& info, const CorpusSummary& summary) {
    std::string out = info.report.header;
    for (std::size_t i = 0; i < summary.paths.size(); ++i)
        out += (i > 0 ? " " : "") + asUtf8(summary.paths[i]);
    out += " by ";
    out += summary.by;
    out += "...\n\n";

    std::vector<std::array<std::string, 5>> files{
        {"file", "segments", "set classes", "title", "composer"}};
    for (const CorpusFileLine& f : summary.files) {
        files.push_back({asUtf8(f.file), std::to_string(f.segments), std::to_string(f.setClasses),
                         f.title, f.composer});
    }
    // The counts are right-aligned; names and texts are left-aligned.
    appendTable(out, files, {false, true, true, false, false});
    out += '\n';
    out += countLine(summary);

    const std::vector<SetClassFrequency> frequencies = summary.totals.frequencies();
    // With no segment counted the set class section is left out.
    if (!frequencies.empty()) {
        out += "\nset classes, most frequent first:\n\n";
        std::vector<std::array<std::string, 4>> classes{{"set class", "count", "share", "files"}};
        for (const SetClassFrequency& f : frequencies) {
            classes.push_back(
                {f.forteName, std::to_string(f.count), percent(f.share), std::to_string(f.files)});
        }
        appendTable(out, classes, {false, true, true, true});
    }
    if (!summary.failures.empty()) {
        out += "\ncould not be read:\n\n";
        for (const CorpusFailure& failure : summary.failures)
            out += asUtf8(failure.file) + ": " + failure.problem + '\n';
    }
    out += kReportSeparator;
    return out;
}

// The same parts as the text report, under fixed keys; paths and file names go through
// escapedBytes, titles and composers through textOrNull.
std::string corpusReportJson(const CorpusSummary& summary) {
    JsonObject paths = JsonObject::array();
    for (const std::string& path : summary.paths)
        paths.push_back(escapedBytes(path));
    JsonObject files = JsonObject::array();
    for (const CorpusFileLine& f : summary.files) {
        files.push_back({{"file", escapedBytes(f.file)},
                         {"title", textOrNull(f.title)},
                         {"composer", textOrNull(f.composer)},
                         {"segments", f.segments},
                         {"set_classes", f.setClasses}});
    }
    JsonObject classes = JsonObject::array();
    for (const SetClassFrequency& f : summary.totals.frequencies()) {
        classes.push_back({{"forte_name", f.forteName},
                           {"count", f.count},
                           {"share", f.share},
                           {"files", f.files}});
    }
    JsonObject failed = JsonObject::array();
    for (const CorpusFailure& failure : summary.failures)
        failed.push_back({{"file", escapedBytes(failure.file)}, {"problem", failure.problem}});

    JsonObject object;
    object["paths"] = std::move(paths);
    object["by"] = summary.by;
    // `found` beside `files` and `failed` shows how many files a stopped run never reached.
    object["found"] = summary.found;
    object["files"] = std::move(files);
    object["segments"] = summary.totals.segments();
    object["summary"] = std::move(classes);
    object["failed"] = std::move(failed);
    object["stopped"] = summary.stopped;
    return jsonReport(object).text;
}

// Writes nothing when the file's segmentList is empty, as it is when the run did not keep
// segments.
std::string corpusCsvRows(const CorpusFile& file) {
    std::string out;
    const std::string name = escapedBytes(file.file);
    for (const CorpusSegment& s : file.segmentList) {
        appendCsvField(out, name);
        out += ',';
        appendCsvField(out, s.measure);
        out += ',';
        out += offsetNumber(s.offset);
        out += ',';
        // The pitch classes as PcSequence::ascending orders them, joined by spaces, so the field
        // needs no quoting.
        const PcSequence pcs = PcSequence::ascending(s.pitchClasses);
        for (unsigned int i = 0; i < pcs.size(); ++i) {
            if (i > 0)
                out += ' ';
            out += std::to_string(pcs[i]);
        }
        out += ',';
        // Set class name and Tn type are written without quoting.
        out += s.setClass->name;
        out += ',';
        out += tnTypeName(*s.setClass, tnTypeOf(s.pitchClasses));
        out += '\n';
    }
    return out;
}

// In the order frequencies() gives: most frequent first.
SetClassCounts corpusCounts(const CorpusSummary& summary) {
    SetClassCounts counts;
    for (const SetClassFrequency& f : summary.totals.frequencies())
        counts.emplace_back(f.forteName, f.count);
    return counts;
}

std::string corpusChartTitle(const CorpusSummary& summary) {
    const std::size_t files = summary.files.size();
    // Counts the files read, failures left out: "1 score, by onsets" or "7 scores, by measures".
    return std::to_string(files) + (files == 1 ? " score" : " scores") + ", by " + summary.by;
}
