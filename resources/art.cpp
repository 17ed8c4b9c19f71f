// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/art.h"

#include "resources/art_data.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstring>

namespace {

// Indexed by static_cast<int>(art), so the order must match the Art enumerators one for one.
const char* const kArtNames[] = {
    "save",
    "preview",
    "print",
    "copy",
    "help",
    "analysis",
    "trichordal_mosaic",
    "tetrachordal_mosaic",
    "logo",
};

wxImage LoadEmbedded(const char* name) {
    // A linear search by exact name: the first entry with the name wins, and no match gives an
    // empty wxImage, which IsOk rejects.
    for (int i = 0; i < g_artDataSize; ++i) {
        if (std::strcmp(g_artData[i].name, name) == 0) {
            wxMemoryInputStream in(g_artData[i].bytes, g_artData[i].size);
            return wxImage(in, wxBITMAP_TYPE_PNG);
        }
    }
    return wxImage();
}

}  // namespace

wxBitmap ArtBitmap(Art art) {
    const wxImage image = LoadEmbedded(kArtNames[static_cast<int>(art)]);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxIconBundle AppIconBundle() {
    wxIconBundle bundle;
    // A size with no entry, or a PNG that fails to decode, is skipped, so the bundle can come back
    // with fewer icons or none.
    for (const char* name : {"icon16", "icon32", "icon48", "icon256"}) {
        const wxImage image = LoadEmbedded(name);
        if (image.IsOk()) {
            wxIcon icon;
            icon.CopyFromBitmap(wxBitmap(image));
            bundle.AddIcon(icon);
        }
    }
    return bundle;
}
