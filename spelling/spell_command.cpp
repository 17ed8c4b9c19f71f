// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spell_command.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "commands/report/report_text.h"
#include "files/pending_output.h"
#include "model/pitch_set.h"
#include "spelling/basic_parser.h"
#include "spelling/lilypond_score.h"
#include "spelling/note_names.h"
#include "spelling/spell_json.h"

namespace {

struct SeparatorMethod {
    const char* name;
    int segment;
};

const SeparatorMethod kSeparators[] = {
    {"", 0}, {"Bichord", 2}, {"Trichord", 3}, {"Tetrachord", 4}, {"Hexachord", 6},
};

int segmentFor(const std::string& separator) {
    for (const SeparatorMethod& method : kSeparators) {
        if (separator == method.name)
            return method.segment;
    }
    throw std::runtime_error("unsupported separation method\n\n");
}

// Truncates toward zero. A value no int can hold (huge, infinite, not a number) counts as
// invalid like a count below 1, instead of an undefined conversion.
int truncatedCount(double value) {
    if (!(value >= 1.0 && value < static_cast<double>(INT_MAX) + 1.0))
        return 0;
    return static_cast<int>(value);
}

std::string textOr(const BasicParser& parser, const std::string& section, const std::string& key,
                   const std::string& fallback) {
    const std::optional<PolyType> value = parser.find(section, key);
    return value ? value->text : fallback;
}

// The most a report can need: a string that grows copies itself and for a moment holds its
// text twice, so the report is given its room at once (room not written to costs no memory).
// A group line is at most 30 characters and its comment; a set line at most 65: its number,
// " = ", twelve names of three characters with five bar lines, the line end. Every set is a
// line of its own of at least five bytes in the groups file, which bounds the count of sets
// that a wrong "Sets" value claims.
std::size_t reportCapacity(const BasicParser& parser, int groups, const std::string& title,
                           std::uintmax_t inputSize) {
    std::uintmax_t capacity = title.size() + 80;
    std::uintmax_t sets = 0;
    for (int group = 1; group <= groups; ++group) {
        const std::string section = "Group" + std::to_string(group);
        const std::optional<PolyType> count = parser.find(section, "Sets");
        // The run stops at this group, so the report can need no more.
        if (!count || truncatedCount(*count) < 1)
            break;
        sets += static_cast<std::uintmax_t>(truncatedCount(*count));
        capacity += 30 + textOr(parser, section, "Comment", "").size();
    }
    capacity += 65 * std::min(sets, inputSize / 5 + 1);
    return static_cast<std::size_t>(capacity);
}

// The score goes to its output in pieces of about this size while the groups are spelled, so
// that it is never held whole beside the report.
constexpr std::size_t kScorePiece = 1 << 16;

const char kReportError[] = "can't create output file";
const char kScoreError[] = "can't create output file for LilyPond";

// An output that cannot be written: the Messages line is fixed, the detail names the file and
// the reason.
class OutputError : public std::runtime_error {
public:
    OutputError(const char* line, const std::string& path, const PendingOutput& output)
        : std::runtime_error(line),
          detail(std::string(line) + " " + path + " (" + reasonOf(output.error()) + ")") {}

    std::string detail;

private:
    static std::string reasonOf(int error) {
        switch (error) {
            case 0:
                return "it is the groups file itself";
            case ENXIO:
                return "nothing reads from this pipe";
            default:
                return std::strerror(error);
        }
    }
};

void appendScore(PendingOutput& scoreFile, const std::string& path, std::string& piece,
                 bool force) {
    if (piece.size() < kScorePiece && !force)
        return;
    if (!scoreFile.append(piece))
        throw OutputError(kScoreError, path, scoreFile);
    piece.clear();
}

void appendGroup(const BasicParser& parser, int number, int segment, std::string& report,
                 std::string& score, SpellingJson* json) {
    const std::string section = "Group" + std::to_string(number);
    report += "Group " + std::to_string(number);

    int sets = truncatedCount(parser.val(section, "Sets"));
    if (sets < 1)
        throw std::runtime_error("invalid number of sets\n\n");
    int t0 = findNoteNumber(parser.val(section, "T0"));
    if (t0 == -1)
        throw std::runtime_error("invalid T0 for " + section + "\n\n");
    report += " (T0 = " + std::to_string(t0) + ")";
    std::string comment = textOr(parser, section, "Comment", "");
    if (!comment.empty())
        report += ": " + comment;
    report += "\n";
    if (json)
        json->addGroup(number, t0, comment);

    score += "\t\t";
    for (int k = 0; k < sets; ++k) {
        PitchSet set(static_cast<std::string>(parser.val(section, "Set" + std::to_string(k))));
        set.transpose(t0);
        appendRight(report, std::to_string(k), 8);
        report += " = ";
        const std::string spelling = set.name(segment);
        report += spelling;
        report += "\n";
        if (json)
            json->addSet(set, spelling);
        score += lilyPondSetNotes(set.name());
    }
    score += "\n";
}

// Writes both outputs; the outcome is the text report, or with `json` the JSON form.
Outcome spellFile(const CommandInfo& info, const std::string& groupsFilePath, const BusyStart& busy,
                  SpellingJson* json) {
    const std::string title = std::filesystem::path(groupsFilePath).filename().string();
    BasicParser parser(groupsFilePath);

    int groups = truncatedCount(parser.val("Global", "Groups"));
    if (groups < 1)
        throw std::runtime_error("invalid number of groups\n\n");

    const std::string outputFile = parser.val("Global", "OutputFile");
    PendingOutput reportFile;
    if (!reportFile.open(outputFile, groupsFilePath))
        throw OutputError(kReportError, outputFile, reportFile);
    const std::string lilyPondFile = parser.val("Global", "LilyPondFile");
    PendingOutput scoreFile;
    if (!scoreFile.open(lilyPondFile, groupsFilePath))
        throw OutputError(kScoreError, lilyPondFile, scoreFile);
    // Otherwise the score would silently take the report's place.
    if (reportFile.sameFileAs(scoreFile))
        throw std::runtime_error("\"OutputFile\" and \"LilyPondFile\" name the same file\n\n");

    std::string score = lilyPondHeader(title);
    std::string report;
    std::error_code sizeUnknown;
    report.reserve(reportCapacity(parser, groups, title,
                                  std::filesystem::file_size(groupsFilePath, sizeUnknown)));
    report += title + " spelling...\n\n";

    int segment = segmentFor(textOr(parser, "Global", "Separator", ""));
    announceBusy(busy, info.prompt.busy);
    score += lilyPondOpening(segment);
    for (int group = 1; group <= groups; ++group) {
        if (group > 1)
            report += "\n";
        appendGroup(parser, group, segment, report, score, json);
        appendScore(scoreFile, lilyPondFile, score, false);
    }
    report += kReportSeparator;
    score += lilyPondClosing();
    if (!reportFile.append(report))
        throw OutputError(kReportError, outputFile, reportFile);
    appendScore(scoreFile, lilyPondFile, score, true);

    if (const PendingOutput* failed = finishTogether({&reportFile, &scoreFile})) {
        if (failed == &reportFile)
            throw OutputError(kReportError, outputFile, reportFile);
        throw OutputError(kScoreError, lilyPondFile, scoreFile);
    }
    if (json)
        return jsonReport(json->finish(title, outputFile, lilyPondFile));
    return Outcome::report(std::move(report));
}

Outcome spellOrError(const CommandInfo& info, const std::string& groupsFilePath,
                     const BusyStart& busy, SpellingJson* json) {
    try {
        return spellFile(info, groupsFilePath, busy, json);
    } catch (const OutputError& error) {
        return Outcome::error(error.what(), error.detail);
    } catch (const std::runtime_error& error) {
        return Outcome::error(error.what());
    }
}

}  // namespace

Outcome spell(const CommandInfo& info, const std::string& groupsFilePath, const BusyStart& busy) {
    return spellOrError(info, groupsFilePath, busy, nullptr);
}

Outcome spellJson(const CommandInfo& info, const std::string& groupsFilePath,
                  const BusyStart& busy) {
    SpellingJson json;
    return spellOrError(info, groupsFilePath, busy, &json);
}
