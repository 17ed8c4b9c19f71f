// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/report/command_row.h"
#include "commands/report/outcome.h"
#include "commands/scores/score_analysis.h"
#include "commands/scores/score_annotation.h"
#include "drawing/set_class_chart.h"

// How the options --grace asks the score to be read.
ScoreReading scoreReadingOf(const GivenOptions& options);

// The annotated score a file of this name holds, by its extension (any case): MusicXML for
// ".musicxml" and ".xml", compressed MusicXML for ".mxl"; nothing for another name.
std::optional<AnnotatedForm> annotatedFormOf(const std::string& path);

// The score command of `row` on the file at `path`, as runCommand (or, with `json`,
// runCommandAsJson) runs it, and the files its options ask for written besides: the score with
// each segment's label (--label, the Tn-type by default) under the music (--annotate FILE, a
// compressed file for ".mxl" in any case), the bar chart of its set classes (--chart FILE, SVG
// or PNG by the extension). All of them or, when one cannot be made or written, none, and the
// error line instead of the report ("cannot write FILE: reason", or the reason a score cannot
// be annotated, such as a MIDI file). The score being read is never written over.
Outcome analyseScoreWithFiles(const CommandInfo& row, const std::string& path,
                              const GivenOptions& options, bool json);

// Writes the chart of `frequencies` as score --chart writes it: SVG or PNG by the path's
// extension, replacing the file only once the picture is whole. Throws std::runtime_error
// "cannot write FILE: reason".
void writeSetClassChart(const std::string& path, const std::vector<ChartBar>& frequencies,
                        const std::string& title);

// The chart's title for a score: its title (the file's name when it has none) and how it was
// cut.
std::string scoreChartTitle(const ScoreSegments& found, const CommandInfo& info);
