// SPDX-License-Identifier: GPL-3.0-or-later
// The set-class commands from the Analyse menu of the real main window: where their items sit,
// their prompts, and the reports, refusals and Messages lines they leave.
#include <wx/menu.h>
#include <wx/textdlg.h>

#include <string>
#include <vector>

#include "app/ids.h"
#include "app/message_board.h"
#include "dispatch/run_command.h"
#include "tests/gui/expect_prompt.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

using SetClassCommandTest = ReportFrameTest;

TEST_F(SetClassCommandTest, ItemsCloseTheAnalyseMenuAfterASeparator) {
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* analyse = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Analyse")));
    ASSERT_NE(analyse, nullptr);
    // The rows appended to the Analyse menu, in table order.
    std::vector<int> want;
    // The expected ids come from every table row placed in the Analyse menu, kept in table order.
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (row->menu.place == MenuPlace::Analyse)
            want.push_back(CommandMenuId(row->id));
    }
    const wxMenuItemList& items = analyse->GetMenuItems();
    // Room for all table rows plus one item before them, which must be the separator.
    ASSERT_GE(items.size(), want.size() + 1);
    auto item = items.end();
    // Compares from the menu's end with the rows reversed, so the last table row must be the last
    // menu item and each must be enabled.
    for (auto id = want.rbegin(); id != want.rend(); ++id) {
        --item;
        EXPECT_EQ((*item)->GetId(), *id);
        EXPECT_TRUE(bar->IsEnabled(*id));
    }
    --item;
    EXPECT_TRUE((*item)->IsSeparator());
}

TEST_F(SetClassCommandTest, EachItemPromptsAndAppendsTheLibrarysReport) {
    // Each run types its entry into that command's prompt; reports are appended, so the expected
    // text accumulates the direct runs on the same entries.
    const struct {
        int menuId;
        CommandId id;
        const char* entry;
    } runs[] = {
        {CommandMenuId(CommandId::SetClassProfile), CommandId::SetClassProfile, "01378"},
        {CommandMenuId(CommandId::CompareSets), CommandId::CompareSets, "047 024579b"},
        {CommandMenuId(CommandId::ListOfSetClasses), CommandId::ListOfSetClasses, "6"},
    };
    std::string want;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.entry);
        wxTEST_DIALOG(Command(run.menuId), ExpectPrompt(run.id, run.entry));
        want += runCommand(run.id, run.entry).text;
        EXPECT_EQ(Workspace(), want);
        EXPECT_TRUE(edit->GetReadOnly());
    }
    EXPECT_EQ(frame->GetMessageBoard()->GetCount(), 0u);
}

TEST_F(SetClassCommandTest, ListRefusesANumberOutsideOneToTwelve) {
    // 13 lies outside 1 to 12, so a message box with this text and caption refuses it; no report
    // and no Messages line follow.
    wxTEST_DIALOG(
        Command(CommandMenuId(CommandId::ListOfSetClasses)),
        ExpectPrompt(CommandId::ListOfSetClasses, "13"),
        ExpectMessage("Enter a number of pitch classes from 1 to 12", "List of set classes"));
    EXPECT_EQ(Workspace(), "");
    EXPECT_EQ(frame->GetMessageBoard()->GetCount(), 0u);
}

TEST_F(SetClassCommandTest, BadPitchClassBecomesOneMessagesLine) {
    // "q" is no pitch class; the library's error becomes the single Messages line and nothing
    // reaches the Workspace.
    wxTEST_DIALOG(Command(CommandMenuId(CommandId::CompareSets)),
                  ExpectPrompt(CommandId::CompareSets, "047 0q"));
    ASSERT_EQ(frame->GetMessageBoard()->GetCount(), 1u);
    EXPECT_EQ(frame->GetMessageBoard()->GetString(0).utf8_string(),
              "PitchClass::PitchClass - invalid pitch class specified 'q'\n\n");
    EXPECT_EQ(Workspace(), "");
}

}  // namespace
