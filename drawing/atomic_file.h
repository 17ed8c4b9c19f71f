#pragma once

#include <string>

// Replaces the file at `path` with `bytes` so that a reader sees either the old file or the whole
// new one: the bytes go to a temporary file in the same folder, which is renamed over the
// target only when everything was written. A link is followed and an existing file keeps its
// permissions. A target that is not a regular file (a pipe, a device) is written in place.
// Throws std::runtime_error naming the file and the reason; the target is then unchanged and no
// temporary file is left behind.
void writeFileAtomically(const std::string& path, const std::string& bytes);
