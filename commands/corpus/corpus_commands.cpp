// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/corpus/corpus_commands.h"

#include "commands/corpus/corpus_report.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"

namespace {

// Every form refuses an empty entry and fails on a folder without scores alike; `write` makes
// the report of what was read.
template <typename Write>
Outcome corpusCommand(const CommandInfo& info, const std::string& path, const BusyStart& busy,
                      const ProgressWatch& progress, Write&& write) {
    if (path.empty())
        return refusalOf(info);
    return withinErrorScope([&] {
        // All threads, as a folder of scores wants; the command line can ask for fewer.
        const CorpusSummary summary = analyseCorpusPaths(info, {path}, 0, false, busy, progress);
        if (summary.found == 0 && summary.failures.empty())
            return Outcome::error(noScoreFilesLine(info, {path}));
        return Outcome::report(write(summary));
    });
}

}  // namespace

Outcome analyseCorpus(const CommandInfo& info, const std::string& path, const BusyStart& busy) {
    return corpusCommand(info, path, busy, {}, [&info](const CorpusSummary& summary) {
        return corpusReportText(info, summary);
    });
}

Outcome analyseCorpusJson(const CommandInfo& info, const std::string& path, const BusyStart& busy) {
    return corpusCommand(info, path, busy, {},
                         [](const CorpusSummary& summary) { return corpusReportJson(summary); });
}

Outcome analyseCorpusWatched(const CommandInfo& info, const std::string& path,
                             const ProgressWatch& progress) {
    return corpusCommand(info, path, {}, progress, [&info](const CorpusSummary& summary) {
        return corpusReportText(info, summary);
    });
}
