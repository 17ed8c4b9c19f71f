// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The program's pictures, one per role. Menu items and tools of the same command share one.
enum class Art {
    Save,                // 16 x 15
    Preview,             // 16 x 15
    Print,               // 16 x 15
    Copy,                // 16 x 15
    Help,                // 16 x 15
    Analysis,            // 16 x 16
    TrichordalMosaic,    // 16 x 16
    TetrachordalMosaic,  // 16 x 16
    Logo,                // 312 x 312, the About box
};

// Needs a PNG handler (wxInitAllImageHandlers at start-up). An unknown picture gives an
// invalid bitmap, which wx draws as nothing.
wxBitmap ArtBitmap(Art art);

// The application icon, "app": 16, 32, 48 and 256 pixels.
wxIconBundle AppIconBundle();
