// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_about.h"

#include "app/ids.h"
#include "resources/art.h"
#include "settings/app_info.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// The timer identifier ties the auto-close timer made in the constructor to OnTimerEvent; a box
// built without a display time has no timer, so this entry never fires for it.
wxBEGIN_EVENT_TABLE(AppAbout, wxDialog)
    EVT_TIMER(myID_ABOUT_TIMER, AppAbout::OnTimerEvent)
wxEND_EVENT_TABLE()

AppAbout::AppAbout(wxWindow* parent, int milliseconds)
    : wxDialog(parent, wxID_ANY, APP_NAME, wxDefaultPosition, wxDefaultSize, 0, "dialog"),
      m_timer(nullptr) {
    // A display time of zero or less, as the About command passes, leaves m_timer null, and the
    // box stays until the user presses OK.
    if (milliseconds > 0) {
        m_timer = new wxTimer(this, myID_ABOUT_TIMER);
        m_timer->StartOnce(milliseconds);
    }

    // Two columns with a two-pixel gap between them: each label is followed by its value, so the
    // addText calls must come in pairs.
    auto* grid = new wxFlexGridSizer(2, 0, 2);
    const auto addText = [&](const wxString& text) {
        grid->Add(new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0,
                                   "staticText"));
    };
    addText(_("Version: "));
    addText(APP_VERSION);
    addText(_("Written by: "));
    addText(APP_MAINT);
    addText(_("Licence: "));
    addText(APP_LICENCE);
    addText(_("Copyright: "));
    addText(APP_COPYRIGHT);
    // A link only to a real home: a made-up address would lead the user nowhere.
    if (APP_WEBSITE[0] != '\0') {
        // The label and the link make one row of the two-column grid.
        addText(_("Web: "));
        // The toolkit's hyperlink control insists on one alignment flag.
        auto* link =
            new wxHyperlinkCtrl(this, wxID_ANY, APP_WEBSITE, APP_WEBSITE, wxDefaultPosition,
                                wxDefaultSize, wxHL_ALIGN_LEFT, "wxHyperLink");
        link->SetURL(APP_WEBSITE);
        grid->Add(link);
    }

    auto* picture = new wxBoxSizer(wxVERTICAL);
    picture->Add(new wxStaticBitmap(this, wxID_ANY, ArtBitmap(Art::Logo), wxDefaultPosition,
                                    wxDefaultSize, 0, "staticBitmap"),
                 1, wxALIGN_CENTER | wxLEFT | wxRIGHT, 0);
    // A 10-pixel spacer between the logo and the text grid.
    picture->Add(0, 10);
    picture->Add(grid, 0, wxALIGN_CENTER);

    auto* total = new wxBoxSizer(wxVERTICAL);
    total->Add(picture, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 0);
    total->Add(new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                            wxDefaultValidator, "button"),
               0, wxALIGN_CENTER | wxALL, 10);

    // The box is fitted to its sizers before centring, so the centring uses the final size.
    SetSizerAndFit(total);
    CentreOnScreen(wxBOTH);
    // The box runs modally inside its constructor, so callers get control back only after it has
    // closed, with the object still alive.
    ShowModal();
}

AppAbout::~AppAbout() {
    // Deleting a null pointer does nothing, so a timer never made or already deleted by
    // OnTimerEvent costs nothing here.
    delete m_timer;
}

void AppAbout::OnTimerEvent(wxTimerEvent&) {
    // The pointer is nulled as the timer goes, so the destructor and the caller's delete then act
    // on null.
    delete m_timer;
    m_timer = nullptr;
    // ShowModal then returns wxID_OK, as if OK had been pressed.
    EndModal(wxID_OK);
}
