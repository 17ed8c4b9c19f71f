// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"

#include "app/ids.h"
#include "commands/command_table.h"
#include "resources/art.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <optional>

namespace {

// Describes one row of a menu table. AppendEntries turns each row, in array order, into a
// wxMenuItem or a separator.
struct MenuEntry {
    int id;  // wxID_SEPARATOR for a separator
    const char* label;
    const char* help;
    // Gives the item a bitmap only when set.
    std::optional<Art> art;
    bool startsDisabled;  // enabled later by an update-UI answer (the editor's, the player's)
    // Rows initialised with five values keep wxITEM_NORMAL. Only the clock face row gives
    // wxITEM_CHECK.
    wxItemKind kind = wxITEM_NORMAL;
};

// AppendEntries looks only at the id of a separator row; the other fields just fill the aggregate.
const MenuEntry kSeparator = {wxID_SEPARATOR, "", "", std::nullopt, false};

// Labels and help texts are message ids, translated when the menu is built. The part after "\t" is
// the item's accelerator.
const MenuEntry kFileMenu[] = {
    {wxID_SAVE, "&Save...\tCtrl-S", "Save current data", Art::Save, false},
    {wxID_SAVEAS, "Save &as ..\tCtrl+Shift+S", "", std::nullopt, false},
    {wxID_CLOSE, "&Close\tCtrl+W", "", std::nullopt, false},
    kSeparator,
    {wxID_PRINT_SETUP, "Print Set&up ..", "", std::nullopt, false},
    {wxID_PREVIEW, "Print Pre&view\tCtrl+Shift+P", "Preview current document", Art::Preview, false},
    {wxID_PRINT, "&Print ..\tCtrl+P", "Print current document", Art::Print, false},
    kSeparator,
    {wxID_EXIT, "&Quit\tCtrl+Q", "", std::nullopt, false},
};

// Find and Find next are built disabled (startsDisabled true).
const MenuEntry kEditMenu[] = {
    {wxID_COPY, "&Copy\tCtrl+C", "Copy selected text", Art::Copy, false},
    kSeparator,
    {wxID_FIND, "&Find\tCtrl+F", "", std::nullopt, true},
    {myID_FIND_NEXT, "Find &next\tF3", "", std::nullopt, true},
    kSeparator,
    {wxID_SELECTALL, "&Select all\tCtrl+A", "", std::nullopt, false},
    {myID_SELECT_LINE, "Select &line\tCtrl+L", "", std::nullopt, false},
    kSeparator,
    {myID_CLEAR_MESSAGES, "&Clear messages\tCtrl+E", "", std::nullopt, false},
    kSeparator,
    {wxID_PREFERENCES, "&Preferences ..", "", std::nullopt, false},
};

// CreateMenu appends the command-table rows placed in MenuPlace::Analyse after these rows, behind
// a separator.
const MenuEntry kAnalyseMenu[] = {
    {myID_ENTER_SET, "&Pitch class set...\tCtrl-J", "Ask user for a set of pitch classes",
     Art::Analysis, false},
    kSeparator,
    {myID_COMMON_TONES, "Common to&nes...\tCtrl-K",
     "Ask user for 2 groups of notes and search for common tones on transpositions", std::nullopt,
     false},
    kSeparator,
    {myID_Z_TRICHORDS, "Z-related &trichords...\tF3",
     "Search trichords for the same interval vector", std::nullopt, false},
    {myID_Z_TETRACHORDS, "Z-related t&etrachords...\tF4",
     "Search tetrachords for the same interval vector", std::nullopt, false},
    {myID_Z_HEXACHORDS, "Z-related &hexachords...\tF6",
     "Search hexachords for the same interval vector", std::nullopt, false},
    kSeparator,
    {myID_TRIANG_RELAT, "Triangular &relationship...\tCtrl-R",
     "Search an aggregates for hexachords", std::nullopt, false},
    kSeparator,
    {myID_GENERATED_HEXACHORDS, "&Generated hexachords...\tCtrl-G",
     "Ask user for 2 trichords to generate hexachords", std::nullopt, false},
    {myID_TRICHORDAL_GENERATORS, "&Trichordal generators..\tCtrl-T",
     "Ask user for 1 hexachord to slice in trichords", std::nullopt, false},
};

// The command-table rows placed in MenuPlace::Generate follow these rows.
const MenuEntry kGenerateMenu[] = {
    {myID_TRICHORDAL_MOSAIC, "Trichordal &mosaic...\tCtrl-3",
     "Ask user for 4 trichords to create a mosaic", Art::TrichordalMosaic, false},
    {myID_TETRACHORDAL_MOSAIC, "Tetrachordal m&osaic...\tCtrl-4",
     "Ask user for 3 tetrachords to create a mosaic", Art::TetrachordalMosaic, false},
    {myID_HEXACHORDAL_MOSAIC, "&Hexachordal mosaic...\tCtrl-6",
     "Ask user for 2 hexachords to create a mosaic", std::nullopt, false},
};

// Holds 11 rows. The command-table rows for MenuPlace::Tools, the set inspector check item, a
// separator and kToolsMenuEnd follow them.
const MenuEntry kToolsMenu[] = {
    {myID_SPELL, "&Pitch class spell...", "Spell sets of pitch classes", std::nullopt, false},
    kSeparator,
    {myID_GROUP_PERMUTATIONS, "&Group permutations...\tCtrl-P",
     "Ask user for an aggregate to calculate group permutations", std::nullopt, false},
    kSeparator,
    {myID_LIST_TRICHORDS, "&Trichords list...", "List all trichords", std::nullopt, false},
    {myID_LIST_TETRACHORDS, "T&etrachords list...", "List all tetrachords", std::nullopt, false},
    {myID_LIST_HEXACHORDS, "&Hexachords list...", "List all hexachords", std::nullopt, false},
    kSeparator,
    {myID_RESET_LAYOUT, "&Reset layout ", "Reload default layout", std::nullopt, false},
    kSeparator,
    {myID_CLOCK_FACE, "Clock &face", "Show or hide the pitch-class clock of the current set",
     std::nullopt, false, wxITEM_CHECK},
};

// After the items the command table appends to the Tools menu. F5 and Shift+F5 are no other
// item's keys, nor the report pane's.
const MenuEntry kToolsMenuEnd[] = {
    {myID_PLAY, "&Play\tF5", "Play the set or row of the Workspace line under the caret",
     std::nullopt, false},
    {myID_STOP, "St&op\tShift+F5", "Stop playing", std::nullopt, true},
};

// The Help menu's single row, About.
const MenuEntry kHelpMenu[] = {
    {wxID_ABOUT, "&About ..\tShift+F1", "Show program info", Art::Help, false},
};

// Describes one menu of the menu bar, built in the order entries, command rows, then endEntries.
struct MenuTable {
    const char* title;
    const MenuEntry* entries;
    // The number of rows in `entries`, taken from the array's length by Menu.
    size_t count;
    // The commands of the command table placed in this menu come after its entries.
    MenuPlace commands;
    // Then, after a separator, these.
    const MenuEntry* endEntries = nullptr;
    // An endCount of 0 means neither the separator nor any end rows are appended.
    size_t endCount = 0;
};

// Deduces the count from the array's type, so a table and its count cannot disagree. endEntries
// stays null and endCount 0.
template <size_t N>
constexpr MenuTable Menu(const char* title, const MenuEntry (&entries)[N],
                         MenuPlace commands = MenuPlace::None) {
    return {title, entries, N, commands};
}

// For the Tools menu, kToolsMenu gives count 11 and kToolsMenuEnd gives endCount 2.
template <size_t N, size_t M>
constexpr MenuTable Menu(const char* title, const MenuEntry (&entries)[N], MenuPlace commands,
                         const MenuEntry (&endEntries)[M]) {
    return {title, entries, N, commands, endEntries, M};
}

// Menus appear on the bar left to right in this order. File, Edit and Help take MenuPlace::None
// and so get no command rows.
const MenuTable kMenus[] = {
    Menu("&File", kFileMenu),
    Menu("&Edit", kEditMenu),
    Menu("&Analyse", kAnalyseMenu, MenuPlace::Analyse),
    Menu("&Generate", kGenerateMenu, MenuPlace::Generate),
    Menu("&Tools", kToolsMenu, MenuPlace::Tools, kToolsMenuEnd),
    Menu("&Help", kHelpMenu),
};

// A separator, then the menu items of the command table's rows placed in `place`, in table order.
void AppendCommands(wxMenu* menu, MenuPlace place) {
    // Ensures one separator goes in before the first matching row, and none at all when no row
    // matches.
    bool first = true;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // MenuPlace::None selects nothing, so menus without a place get no command rows.
        if (place == MenuPlace::None || row->menu.place != place)
            continue;
        if (first)
            menu->AppendSeparator();
        first = false;
        // The item id comes from CommandMenuId of the row's id, not from the CommandId itself.
        menu->Append(CommandMenuId(row->id), wxGetTranslation(row->menu.label),
                     wxGetTranslation(row->menu.help));
    }
}

void AppendEntries(wxMenu* menu, const MenuEntry* entries, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const MenuEntry& e = entries[i];
        if (e.id == wxID_SEPARATOR) {
            menu->AppendSeparator();
            continue;
        }
        // An empty help text stays an empty wxString rather than going through the translation
        // catalog.
        auto* item = new wxMenuItem(menu, e.id, wxGetTranslation(e.label),
                                    *e.help ? wxGetTranslation(e.help) : wxString(), e.kind);
        if (e.art)
            item->SetBitmap(ArtBitmap(*e.art));
        menu->Append(item);
        // Disables the item after it is in the menu. An update-UI handler may enable it later.
        if (e.startsDisabled)
            item->Enable(false);
    }
}

// Builds only the table's own rows. CreateMenu adds the command rows and end rows, and hands the
// menu to the menu bar.
wxMenu* BuildMenu(const MenuTable& table) {
    auto* menu = new wxMenu;
    AppendEntries(menu, table.entries, table.count);
    return menu;
}

// Describes one toolbar button, or a separator when id is wxID_SEPARATOR. shortHelp is a message
// id, translated as the tooltip.
struct ToolEntry {
    int id;  // wxID_SEPARATOR for a separator
    Art art;
    const char* shortHelp;
};

// The separator rows carry Art::Save only to fill the field; BuildToolbar never draws art for a
// separator.
const ToolEntry kStandardTools[] = {
    {wxID_SAVE, Art::Save, "Save"},      {wxID_PREVIEW, Art::Preview, "Preview"},
    {wxID_PRINT, Art::Print, "Print"},   {wxID_SEPARATOR, Art::Save, ""},
    {wxID_COPY, Art::Copy, "Copy"},      {wxID_SEPARATOR, Art::Save, ""},
    {wxID_ABOUT, Art::Help, "About..."},
};

const ToolEntry kAudioTools[] = {
    {myID_ENTER_SET, Art::Analysis, "Analyse"},
    {wxID_SEPARATOR, Art::Save, ""},
    {myID_TRICHORDAL_MOSAIC, Art::TrichordalMosaic, "Trichordal"},
    {myID_TETRACHORDAL_MOSAIC, Art::TetrachordalMosaic, "Tetrachordal"},
};

// Adds tools in array order, each with an empty label and its translated short help.
template <size_t N>
wxToolBar* BuildToolbar(wxWindow* parent, const ToolEntry (&tools)[N]) {
    auto* bar = new wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_FLAT | wxTB_NODIVIDER | wxTB_HORIZONTAL, "toolbar");
    // The bitmap size is set before any tool is added, so every tool uses 16×16 bitmaps.
    bar->SetToolBitmapSize(wxSize(16, 16));
    for (const ToolEntry& t : tools) {
        if (t.id == wxID_SEPARATOR)
            bar->AddSeparator();
        else
            bar->AddTool(t.id, wxEmptyString, ArtBitmap(t.art), wxNullBitmap, wxITEM_NORMAL,
                         wxGetTranslation(t.shortHelp), wxEmptyString);
    }
    // Realize is needed after adding tools, or wx does not lay out or show them.
    bar->Realize();
    return bar;
}

}  // namespace

void AppFrame::CreateMenu() {
    // For the Tools menu the result reads: its 11 rows, a separator and its command rows, Set
    // inspector, a separator, then Play and Stop.
    for (const MenuTable& table : kMenus) {
        wxMenu* menu = BuildMenu(table);
        AppendCommands(menu, table.commands);
        // The set inspector item is built here rather than in kToolsMenu, so it lands after the
        // command rows. OnSetInspectorUI sets its check from the pane's visibility.
        if (table.commands == MenuPlace::Tools)
            menu->AppendCheckItem(myID_SET_INSPECTOR, _("Set &inspector"),
                                  _("Show or hide the set inspector: type or click a set, see "
                                    "every fact"));
        if (table.endCount > 0) {
            menu->AppendSeparator();
            AppendEntries(menu, table.endEntries, table.endCount);
        }
        m_menuBar->Append(menu, wxGetTranslation(table.title));
    }
    // Installs the bar only after every menu has been appended.
    SetMenuBar(m_menuBar);
}

wxToolBar* AppFrame::CreateStandardToolbar() {
    return BuildToolbar(this, kStandardTools);
}

wxToolBar* AppFrame::CreateAudioToolbar() {
    return BuildToolbar(this, kAudioTools);
}
