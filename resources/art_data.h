// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// One embedded PNG, named by the stem of its file under resources/art/.
struct ArtData {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

extern const ArtData g_artData[];
extern const int g_artDataSize;
