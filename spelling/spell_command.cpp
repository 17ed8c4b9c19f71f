#include "spelling/spell_command.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "spelling/basic_parser.h"
#include "spelling/lilypond_score.h"
#include "spelling/note_names.h"
#include "spelling/pending_output.h"
#include "spelling/spelled_groups.h"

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

SpelledGroup readGroup(const BasicParser& parser, int number, int segment) {
    const std::string section = "Group" + std::to_string(number);
    SpelledGroup group{number, 0, {}, {}};

    int sets = truncatedCount(parser.val(section, "Sets"));
    if (sets < 1)
        throw std::runtime_error("invalid number of sets\n\n");
    group.t0 = findNoteNumber(parser.val(section, "T0"));
    if (group.t0 == -1)
        throw std::runtime_error("invalid T0 for " + section + "\n\n");
    group.comment = textOr(parser, section, "Comment", "");

    for (int k = 0; k < sets; ++k) {
        PitchSet set(static_cast<std::string>(parser.val(section, "Set" + std::to_string(k))));
        set.transpose(group.t0);
        std::string spelling = set.name(segment);
        group.sets.push_back({std::move(set), std::move(spelling)});
    }
    return group;
}

std::string spellingReport(const SpelledGroups& spelled) {
    std::ostringstream report;
    report << spelled.title << " spelling...\n\n";
    for (const SpelledGroup& group : spelled.groups) {
        report << "Group " << group.number << " (T0 = " << group.t0 << ")";
        if (!group.comment.empty())
            report << ": " << group.comment;
        report << "\n";
        for (std::size_t k = 0; k < group.sets.size(); ++k)
            report << std::setfill(' ') << std::setw(8) << k << " = " << group.sets[k].spelling
                   << "\n";
        report << "\n";
    }
    report << std::string(60, '-') << "\n\n";
    return report.str();
}

std::string spellingScore(const SpelledGroups& spelled, int segment) {
    std::string score = lilyPondHeader(spelled.title);
    score += lilyPondOpening(segment);
    for (const SpelledGroup& group : spelled.groups) {
        score += "\t\t";
        for (const SpelledSet& set : group.sets)
            score += lilyPondSetNotes(set.set.name());
        score += "\n";
    }
    score += lilyPondClosing();
    return score;
}

Outcome spell(const std::string& groupsFilePath, const SpellingWriter& write) {
    SpelledGroups spelled;
    spelled.title = std::filesystem::path(groupsFilePath).filename().string();
    BasicParser parser(groupsFilePath);

    int groups = truncatedCount(parser.val("Global", "Groups"));
    if (groups < 1)
        throw std::runtime_error("invalid number of groups\n\n");

    spelled.outputFile = static_cast<std::string>(parser.val("Global", "OutputFile"));
    PendingOutput reportFile;
    if (!reportFile.open(spelled.outputFile, groupsFilePath))
        throw std::runtime_error("can't create output file");
    spelled.lilyPondFile = static_cast<std::string>(parser.val("Global", "LilyPondFile"));
    PendingOutput scoreFile;
    if (!scoreFile.open(spelled.lilyPondFile, groupsFilePath))
        throw std::runtime_error("can't create output file for LilyPond");

    int segment = segmentFor(textOr(parser, "Global", "Separator", ""));
    for (int group = 1; group <= groups; ++group)
        spelled.groups.push_back(readGroup(parser, group, segment));
    std::string report = spellingReport(spelled);
    const std::string score = spellingScore(spelled, segment);

    // Nothing reaches a target before both outputs are complete on disk.
    const char* const reportError = "can't create output file";
    const char* const scoreError = "can't create output file for LilyPond";
    if (!reportFile.stage(report))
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
    return write(spelled, std::move(report));
}

}  // namespace

Outcome spellGroupsFile(const std::string& groupsFilePath, const SpellingWriter& write) {
    try {
        return spell(groupsFilePath, write);
    } catch (const std::runtime_error& error) {
        return Outcome::error(error.what());
    }
}

Outcome runSpelling(const std::string& groupsFilePath) {
    return spellGroupsFile(groupsFilePath, [](const SpelledGroups&, std::string report) {
        return Outcome::report(std::move(report));
    });
}
