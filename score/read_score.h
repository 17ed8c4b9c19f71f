// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "score/score.h"

// Reads a score file: MusicXML (.musicxml, .xml), compressed MusicXML (.mxl) or a Standard
// MIDI File (.mid, .midi). The contents decide the kind (a MIDI header, a zip archive, XML),
// the name's extension only for a file that is none of them. Throws ScoreError with the path
// and what is wrong; files over 64 MB are refused unread. The path "-" reads standard input, as
// a command line means it (a file of that name is "./-").
Score readScore(const std::string& path, const ScoreReading& reading = {});

extern const char kStandardInput[];

// The same for a file's contents already in memory; `name` stands for the file in errors and
// lends its extension. `reading` says what of the notation counts (a MIDI file has no grace
// notes).
Score readScoreBytes(const std::string& bytes, const std::string& name,
                     const ScoreReading& reading = {});

// The bytes of the score file at `path`, with readScore's refusals of what is no file or too
// large to be a score. Throws ScoreError.
std::string readScoreFile(const std::string& path);

enum class ScoreFileKind { MusicXml, CompressedMusicXml, Midi };

// Which reader readScoreBytes gives `bytes`: the contents decide, the extension of `name` only
// for bytes that are none of the three.
ScoreFileKind scoreFileKind(const std::string& bytes, const std::string& name);
