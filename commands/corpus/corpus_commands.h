// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The corpus analysis: the set classes of every score file in a folder, cut as the row's choice
// says (onsets or measures), per file and across them all. The entry is the folder's path as
// given (a single score file works too). The command line reads several paths, and streams the
// CSV form, through commands/corpus/corpus_report.h.

Outcome analyseCorpus(const CommandInfo& info, const std::string& path, const BusyStart& busy);
Outcome analyseCorpusJson(const CommandInfo& info, const std::string& path, const BusyStart& busy);
// The text form under a progress dialog: a run stopped early reports the files read so far.
Outcome analyseCorpusWatched(const CommandInfo& info, const std::string& path,
                             const ProgressWatch& progress);
