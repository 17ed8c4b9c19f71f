// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/report/outcome.h"
#include "commands/scores/score_annotation.h"
#include "drawing/set_class_chart.h"

// The files the score command can write besides its report: the score with each segment's
// label under the music, and the bar chart of its set classes; and how it reads the score.
struct ScoreFilesRequest {
    std::string annotatedPath;  // empty: none; ".mxl" (any case) asks for a compressed file
    SonorityLabel label = SonorityLabel::TnType;
    std::string chartPath;  // empty: none; ".svg" or ".png" says which picture
    // What of the notation counts: grace notes left out (the default) or included.
    ScoreReading reading;
};

// The annotated score a file of this name holds, by its extension (any case): MusicXML for
// ".musicxml" and ".xml", compressed MusicXML for ".mxl"; nothing for another name.
std::optional<AnnotatedForm> annotatedFormOf(const std::string& path);

// The score command `command` on the file at `path`, as runCommand (or, with `json`,
// runCommandAsJson) runs it but reading the score as `request.reading` says, and the asked
// files written besides (none when neither path is given): all of them or, when one
// cannot be made or written, none, and the error line instead of the report ("cannot write
// FILE: reason", or the reason a score cannot be annotated, such as a MIDI file). The score
// being read is never written over.
Outcome analyseScoreWithFiles(CommandId command, const std::string& path,
                              const ScoreFilesRequest& request, bool json);

// Writes the chart of `frequencies` as score --chart writes it: SVG or PNG by the path's
// extension, replacing the file only once the picture is whole. Throws std::runtime_error
// "cannot write FILE: reason".
void writeSetClassChart(const std::string& path, const std::vector<ChartBar>& frequencies,
                        const std::string& title);

// The chart's title for a score: its title (the file's name when it has none) and how it was
// cut.
std::string scoreChartTitle(const ScoreSegments& found, const CommandInfo& info);
