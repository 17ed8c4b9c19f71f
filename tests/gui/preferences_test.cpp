// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog and its effect on the report pane.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

#include "app/preference_dlg.h"
#include "settings/common_prefs.h"
#include "settings/sound_prefs.h"
#include "tests/gui/modal_run.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

class PreferencesTest : public ReportFrameTest {
protected:
    // Opens the dialog through the Edit menu and runs `inside` while it is open.
    void WithDialog(std::function<void(PreferenceDlg*)> inside) {
        // The callback has to be queued before Command, which opens the dialog modally and returns
        // only once it is closed; CallAfter then runs inside that modal loop.
        guitest::WhileModal<PreferenceDlg>(std::move(inside));
        Command(wxID_PREFERENCES);
    }
};

wxCheckBox* SplashBox(wxWindow* dlg) {
    // The first control named "check" inside the dialog; nullptr if it is absent or not a
    // checkbox.
    return dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName("check", dlg));
}

wxTextCtrl* FontSizeText(wxWindow* dlg) {
    return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("text", dlg));
}

bool ApplyEnabled(wxWindow* dlg) {
    // Apply's enabled state is set by update-UI handlers, so they are run first, for every child,
    // to reflect the latest field values.
    dlg->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return dlg->FindWindow(wxID_APPLY)->IsEnabled();
}

TEST_F(PreferencesTest, ApplyFollowsChangesAndCancelKeepsWhatWasApplied) {
    WithDialog([](PreferenceDlg* dlg) {
        EXPECT_EQ(dlg->GetTitle(), "Preferences");
        EXPECT_TRUE(SplashBox(dlg)->GetValue());
        EXPECT_EQ(FontSizeText(dlg)->GetValue(), "12");
        EXPECT_FALSE(ApplyEnabled(dlg));

        // ChangeValue sends no text event, so Apply turning on shows that it follows the field's
        // value through update-UI.
        FontSizeText(dlg)->ChangeValue("14");
        EXPECT_TRUE(ApplyEnabled(dlg));
        guitest::Press(dlg, wxID_APPLY);
        EXPECT_EQ(g_CommonPrefs.fontSize, 14);
        // After Apply the shown values equal the stored ones, leaving nothing to apply.
        EXPECT_FALSE(ApplyEnabled(dlg));
        EXPECT_TRUE(dlg->IsModal()) << "Apply leaves the dialog open";

        SplashBox(dlg)->SetValue(false);
        EXPECT_TRUE(ApplyEnabled(dlg));
        guitest::Press(dlg, wxID_CANCEL);
    });
    // The 14 survives Cancel because Apply stored it; the pane's style size shows Apply also
    // restyled the report pane.
    EXPECT_EQ(g_CommonPrefs.fontSize, 14);
    EXPECT_TRUE(g_CommonPrefs.showSplashScreen) << "Cancel records nothing itself";
    EXPECT_EQ(edit->StyleGetSize(0), 14);
    EXPECT_FALSE(edit->GetReadOnly()) << "the pane follows the readOnly preference";
}

TEST_F(PreferencesTest, FontSizeIsReadAsAtoiReadsIt) {
    // Traced as atoi reads the text: " 16pt" skips the blank and stops at 'p' giving 16, "abc"
    // gives 0, "+9" gives 9; a stored 0, -3 or 999 is kept, while the pane draws 12, 12 or 72.
    const struct {
        const char* typed;
        int stored;
        int shown;  // the editor's size: its default for a size it cannot show
    } cases[] = {{" 16pt", 16, 16},
                 {"abc", 0, 12},
                 {"-3", -3, 12},
                 {"+9", 9, 9},
                 // Kept as typed, shown at the nearest size the pane can draw.
                 {"999", 999, 72},
                 {"72", 72, 72},
                 {"3", 3, 4},
                 {"1", 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The case is captured by reference; it outlives the callback because the dialog closes
        // before WithDialog returns.
        WithDialog([&c](PreferenceDlg* dlg) {
            FontSizeText(dlg)->ChangeValue(c.typed);
            guitest::Press(dlg, wxID_OK);
        });
        EXPECT_EQ(g_CommonPrefs.fontSize, c.stored);
        EXPECT_EQ(edit->StyleGetSize(0), c.shown);
    }
}

// A size the pane cannot draw is not refused, but the dialog says which sizes it shows.
TEST_F(PreferencesTest, TheFontSizeFieldSaysWhichSizesAreShown) {
    WithDialog([](PreferenceDlg* dlg) {
        const auto* range =
            dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("fontSizeRange", dlg));
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->GetLabel(), "Shown from 4 to 72 points");
        // The range label shares the font field's parent, so it sits on the same page as the
        // field.
        EXPECT_EQ(range->GetParent(), FontSizeText(dlg)->GetParent());
        EXPECT_TRUE(range->IsShown());
        guitest::Press(dlg, wxID_CANCEL);
    });
}

TEST_F(PreferencesTest, DefaultResetsEveryPreference) {
    // Every value is set away from its default first, so each check after Default shows a reset
    // rather than an untouched value.
    g_CommonPrefs.showSplashScreen = false;
    g_CommonPrefs.fontSize = 20;
    g_CommonPrefs.syntaxEnable = false;
    g_CommonPrefs.lineNumberEnable = false;
    g_CommonPrefs.currentLayout = "layout|of|the|panes";
    WithDialog([](PreferenceDlg* dlg) {
        EXPECT_FALSE(SplashBox(dlg)->GetValue());
        EXPECT_EQ(FontSizeText(dlg)->GetValue(), "20");
        // Default stores the defaults at once: that is why Apply is off right after it and the
        // Cancel below does not undo them.
        guitest::Press(dlg, wxID_RESET);
        EXPECT_TRUE(SplashBox(dlg)->GetValue());
        EXPECT_EQ(FontSizeText(dlg)->GetValue(), "12");
        EXPECT_FALSE(ApplyEnabled(dlg));
        guitest::Press(dlg, wxID_CANCEL);
    });
    EXPECT_TRUE(g_CommonPrefs.showSplashScreen);
    EXPECT_EQ(g_CommonPrefs.fontSize, 12);
    EXPECT_TRUE(g_CommonPrefs.syntaxEnable);
    EXPECT_TRUE(g_CommonPrefs.lineNumberEnable);
    // The layout has no field in the dialog and is still emptied.
    EXPECT_TRUE(g_CommonPrefs.currentLayout.empty());
    // A margin wider than zero shows the pane was restyled with line numbers on.
    EXPECT_GT(edit->GetMarginWidth(0), 0) << "the line numbers are shown again";
}

template <typename Control>
Control* Named(wxWindow* dlg, const char* name) {
    // nullptr when no window has that name or it is of another type.
    return dynamic_cast<Control*>(wxWindow::FindWindowByName(name, dlg));
}

void ShowSoundPage(wxWindow* dlg) {
    auto* notebook = Named<wxNotebook>(dlg, "notebook");
    // An ASSERT here ends only this helper, not the test that called it.
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPageText(1), "Sound");
    notebook->SetSelection(1);
}

// The Sound page: tempo, instrument and SoundFont, stored in a group of their own at once, read
// back at the next start, the instrument list numbered as General MIDI numbers it.
TEST_F(PreferencesTest, SoundPageStoresTempoInstrumentAndSoundFont) {
    // Starts from the defaults whatever an earlier test stored, so the checks below see 100, the
    // first instrument and no SoundFont.
    g_SoundPrefs = g_SoundPrefsDefault;
    WithDialog([](PreferenceDlg* dlg) {
        ShowSoundPage(dlg);
        auto* tempo = Named<wxSpinCtrl>(dlg, "tempo");
        auto* instrument = Named<wxChoice>(dlg, "instrument");
        auto* soundFont = Named<wxTextCtrl>(dlg, "soundFont");
        EXPECT_EQ(tempo->GetValue(), 100);
        EXPECT_EQ(instrument->GetStringSelection(), "1 Acoustic Grand Piano");
        EXPECT_EQ(instrument->GetCount(), 128u);
        // Positions count from 0 but labels from 1, as General MIDI numbers them: position 40 is
        // "41 Violin", and selecting it stores program 41.
        EXPECT_EQ(instrument->GetString(40), "41 Violin");
        EXPECT_EQ(soundFont->GetValue(), "");
        EXPECT_FALSE(ApplyEnabled(dlg));
        tempo->SetValue(72);
        instrument->SetSelection(40);
        // The surrounding blanks are dropped when stored.
        soundFont->SetValue(" /opt/fonts/my.sf2 ");
        EXPECT_TRUE(ApplyEnabled(dlg));
        guitest::Press(dlg, wxID_OK);
    });
    EXPECT_EQ(g_SoundPrefs.tempo, 72);
    EXPECT_EQ(g_SoundPrefs.program, 41);
    EXPECT_EQ(g_SoundPrefs.soundFont, "/opt/fonts/my.sf2");
    // The group is written at once, with its keys in this order.
    EXPECT_NE(guitest::SettingsText().find(
                  "[Sound]\nTempo=72\nProgram=41\nSoundFont=/opt/fonts/my.sf2\n"),
              std::string::npos)
        << guitest::SettingsText();

    // Clearing the values before loading shows that 72 and 41 come from the file.
    g_SoundPrefs = g_SoundPrefsDefault;
    loadSoundPrefs(false);
    EXPECT_EQ(g_SoundPrefs.tempo, 72);
    EXPECT_EQ(g_SoundPrefs.program, 41);

    // Default sets the page's fields; Cancel keeps what was stored.
    WithDialog([](PreferenceDlg* dlg) {
        ShowSoundPage(dlg);
        // Unlike Default on the first page, here Default only sets the fields, so Cancel leaves
        // tempo at 72.
        guitest::Press(dlg, wxID_RESET);
        EXPECT_EQ(Named<wxSpinCtrl>(dlg, "tempo")->GetValue(), 100);
        EXPECT_EQ(Named<wxChoice>(dlg, "instrument")->GetSelection(), 0);
        EXPECT_EQ(Named<wxTextCtrl>(dlg, "soundFont")->GetValue(), "");
        guitest::Press(dlg, wxID_CANCEL);
    });
    EXPECT_EQ(g_SoundPrefs.tempo, 72);
}

TEST_F(PreferencesTest, ASoundStoreEditedOutOfRangeGivesTheDefaults) {
    // A tempo of 5 and a program of 129, past the 128 instruments, fall back to 100 and 1, while
    // the SoundFont name is kept as written.
    guitest::WriteSettings("[Sound]\nTempo=5\nProgram=129\nSoundFont=x.sf2\n");
    g_SoundPrefs = g_SoundPrefsDefault;
    loadSoundPrefs(false);
    EXPECT_EQ(g_SoundPrefs.tempo, 100);
    EXPECT_EQ(g_SoundPrefs.program, 1);
    EXPECT_EQ(g_SoundPrefs.soundFont, "x.sf2");
}

TEST_F(PreferencesTest, OpensCentredOnTheScreen) {
    frame->SetSize(0, 0, 500, 400);  // a main window in the corner would pull a centred child
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
    WithDialog([&screen](PreferenceDlg* dlg) {
        const wxRect shown = dlg->GetScreenRect();
        // The dialog's centre is compared with the display's work area, allowing one pixel for
        // halving odd sizes.
        EXPECT_NEAR(shown.x + shown.width / 2, screen.x + screen.width / 2, 1);
        EXPECT_NEAR(shown.y + shown.height / 2, screen.y + screen.height / 2, 1);
        guitest::Press(dlg, wxID_CANCEL);
    });
}

}  // namespace
