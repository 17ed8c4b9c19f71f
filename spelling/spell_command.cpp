#include "spelling/spell_command.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "commands/command_table.h"
#include "commands/report_text.h"
#include "model/pitch_set.h"
#include "spelling/basic_parser.h"
#include "spelling/lilypond_score.h"
#include "spelling/note_names.h"
#include "spelling/pending_output.h"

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
    try {
        return parser.val(section, key);
    } catch (const std::runtime_error&) {
        return fallback;
    }
}

void appendGroup(const BasicParser& parser, int number, int segment, std::ostream& report,
                 std::string& score) {
    const std::string section = "Group" + std::to_string(number);
    report << "Group " << number;

    int sets = truncatedCount(parser.val(section, "Sets"));
    if (sets < 1)
        throw std::runtime_error("invalid number of sets\n\n");
    int t0 = findNoteNumber(parser.val(section, "T0"));
    if (t0 == -1)
        throw std::runtime_error("invalid T0 for " + section + "\n\n");
    report << " (T0 = " << t0 << ")";
    std::string comment = textOr(parser, section, "Comment", "");
    if (!comment.empty())
        report << ": " << comment;
    report << "\n";

    score += "\t\t";
    for (int k = 0; k < sets; ++k) {
        PitchSet set(static_cast<std::string>(parser.val(section, "Set" + std::to_string(k))));
        set.transpose(t0);
        report << std::setfill(' ') << std::setw(8) << k << " = " << set.name(segment) << "\n";
        score += lilyPondSetNotes(set.name());
    }
    score += "\n";
}

Outcome spell(const std::string& groupsFilePath, const BusyStart& busy) {
    const std::string title = std::filesystem::path(groupsFilePath).filename().string();
    BasicParser parser(groupsFilePath);

    int groups = truncatedCount(parser.val("Global", "Groups"));
    if (groups < 1)
        throw std::runtime_error("invalid number of groups\n\n");

    PendingOutput reportFile;
    if (!reportFile.open(parser.val("Global", "OutputFile"), groupsFilePath))
        throw std::runtime_error("can't create output file");
    PendingOutput scoreFile;
    if (!scoreFile.open(parser.val("Global", "LilyPondFile"), groupsFilePath))
        throw std::runtime_error("can't create output file for LilyPond");

    std::string score = lilyPondHeader(title);
    std::ostringstream report;
    report << title << " spelling...\n\n";

    int segment = segmentFor(textOr(parser, "Global", "Separator", ""));
    announceBusy(busy, commandInfo(CommandId::Spell).busyText);
    score += lilyPondOpening(segment);
    for (int group = 1; group <= groups; ++group) {
        if (group > 1)
            report << "\n";
        appendGroup(parser, group, segment, report, score);
    }
    report << kReportSeparator;
    score += lilyPondClosing();

    // Nothing reaches a target before both outputs are complete on disk.
    const char* const reportError = "can't create output file";
    const char* const scoreError = "can't create output file for LilyPond";
    if (!reportFile.stage(report.str()))
        throw std::runtime_error(reportError);
    if (!scoreFile.stage(score))
        throw std::runtime_error(scoreError);
    if (!reportFile.writeDirect())
        throw std::runtime_error(reportError);
    if (!scoreFile.writeDirect())
        throw std::runtime_error(scoreError);
    if (!reportFile.moveIntoPlace())
        throw std::runtime_error(reportError);
    if (!scoreFile.moveIntoPlace())
        throw std::runtime_error(scoreError);
    return Outcome::report(report.str());
}

}  // namespace

Outcome runSpelling(const std::string& groupsFilePath, const BusyStart& busy) {
    try {
        return spell(groupsFilePath, busy);
    } catch (const std::runtime_error& error) {
        return Outcome::error(error.what());
    }
}
