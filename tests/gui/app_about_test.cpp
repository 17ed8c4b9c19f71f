// SPDX-License-Identifier: GPL-3.0-or-later
// The About box as the About command shows it: logo, rows of label and value, the link to the
// project's home when the build names one.
#include <wx/gdicmn.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <vector>

#include "app/app_about.h"
#include "app/app_frame.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"
#include "tests/gui/gui_test_support.h"

namespace {

struct AboutContents {
    std::vector<wxString> cells;  // the grid's cells, row by row
    wxString url;
    wxSize logo;
    bool hasTimer = true;
    long style = -1;
    wxRect rect;
};

// Records what the box shows, then presses "OK".
class InspectAbout : public wxExpectModalBase<AppAbout> {
public:
    explicit InspectAbout(AboutContents* out) : m_out(out) {}

protected:
    int OnInvoked(AppAbout* box) const override {
        m_out->hasTimer = box->m_timer != nullptr;
        m_out->style = box->GetWindowStyleFlag();
        m_out->rect = box->GetRect();
        for (wxWindow* child : box->GetChildren()) {
            if (auto* bitmap = wxDynamicCast(child, wxStaticBitmap)) {
                m_out->logo = bitmap->GetBitmap().GetSize();
            }
        }
        auto* grid = FindGrid(box->GetSizer());
        if (grid) {
            for (wxSizerItem* item : grid->GetChildren()) {
                wxWindow* w = item->GetWindow();
                if (auto* link = wxDynamicCast(w, wxHyperlinkCtrl)) {
                    m_out->cells.push_back(link->GetLabel());
                    m_out->url = link->GetURL();
                } else if (w) {
                    m_out->cells.push_back(w->GetLabel());
                }
            }
        }
        return wxID_OK;
    }

private:
    static wxFlexGridSizer* FindGrid(wxSizer* sizer) {
        if (!sizer) {
            return nullptr;
        }
        if (auto* grid = wxDynamicCast(sizer, wxFlexGridSizer)) {
            return grid;
        }
        for (wxSizerItem* item : sizer->GetChildren()) {
            if (wxFlexGridSizer* grid = FindGrid(item->GetSizer())) {
                return grid;
            }
        }
        return nullptr;
    }

    AboutContents* m_out;
};

TEST(AppAboutTest, AboutCommandShowsItsRowsUntilOk) {
    guitest::ResetSettings();
    AppFrame* frame = guitest::NewFrame();
    frame->SetSize(0, 0, 400, 300);  // off the screen's centre, so that the two cannot agree
    AboutContents about;
    wxCommandEvent ev(wxEVT_MENU, wxID_ABOUT);
    wxTEST_DIALOG(frame->ProcessWindowEvent(ev), InspectAbout(&about));

    std::vector<wxString> want = {
        "Version: ", APP_VERSION, "Written by: ", APP_MAINT,
        "Licence: ", APP_LICENCE, "Copyright: ",  APP_COPYRIGHT,
    };
    // The link row only for a home the build was given; none by default.
    if (APP_WEBSITE[0] != '\0') {
        want.push_back("Web: ");
        want.push_back(APP_WEBSITE);
    }
    EXPECT_EQ(about.cells, want);
    EXPECT_EQ(about.url, APP_WEBSITE);
    EXPECT_EQ(about.url.find("example."), wxString::npos) << "a made-up address";
    EXPECT_EQ(about.logo, wxSize(312, 312));
    EXPECT_FALSE(about.hasTimer);  // stays until "OK"
    EXPECT_FALSE(about.style & wxCAPTION);

    // Centred on the screen, not on the main window.
    const wxSize screen = wxGetDisplaySize();
    EXPECT_NEAR(about.rect.x, (screen.x - about.rect.width) / 2, 1);
    EXPECT_NEAR(about.rect.y, (screen.y - about.rect.height) / 2, 1);
    guitest::DestroyFrame(frame);
}

}  // namespace
