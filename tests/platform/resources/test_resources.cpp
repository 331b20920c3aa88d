/*
 * Builds the resource set the tests share, as constant tables: a dialog template with its
 * controls, a menu bar with three popups, an accelerator table, a string table of status hints,
 * and a bitmap, cursor and icon taken from embedded files. Menu command ids, accelerator commands
 * and hint ids line up, so a test can go from a key or menu command to its hint. Commands 30001 to
 * 30003 have no hint, and the hint ids 65535, 24320 and 2000 have no menu item.
 * RegisterTestResources hands the whole array to the registry in one call.
 */
#include "tests/platform/resources/test_resources.h"

#include "embedded/test_cursor_cur.h"
#include "embedded/test_icon_ico.h"
#include "embedded/test_picture_bmp.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/bitmap_resource.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_registry.h"
#include "platform/resources/string_table.h"

namespace {

// Only the edits (101 to 104) and the buttons (1, 2 and 998) carry ids; the shade and label items
// leave id at its default.
constexpr DialogItemTemplate kBugReportItems[] = {
    {.className = "EDIT", .id = 104, .rect = {8, 62, 176, 128}, .style = 0x50810004},
    {.className = "BorBtn", .id = 1, .rect = {200, 52, 37, 25}, .style = 0x50010001},
    {.className = "BorBtn", .id = 2, .rect = {200, 87, 37, 25}, .style = 0x50010000},
    {.className = "BorBtn", .id = 998, .rect = {200, 122, 37, 25}, .style = 0x58010000},
    {.className = "EDIT", .id = 101, .rect = {8, 16, 86, 12}, .style = 0x50810000},
    {.className = "EDIT", .id = 102, .rect = {98, 16, 86, 12}, .style = 0x50810000},
    {.className = "EDIT", .id = 103, .rect = {8, 39, 176, 12}, .style = 0x50810000},
    {.className = "BorShade", .rect = {193, 0, 1, 200}, .style = 0x50000003},
    {.className = "BorShade", .rect = {5, 6, 182, 187}, .style = 0x50008001},
    {.className = "BorStatic", .text = "First Name:", .rect = {8, 8, 40, 8}, .style = 0x50020000},
    {.className = "BorStatic", .text = "Last Name:", .rect = {98, 8, 40, 8}, .style = 0x50020000},
    {.className = "BorStatic",
     .text = "Bug Report/Suggestion:",
     .rect = {8, 54, 88, 8},
     .style = 0x50020000},
    {.className = "BorStatic",
     .text = "Electronic Mail Address (eg: user@example.com):",
     .rect = {8, 31, 154, 8},
     .style = 0x50020000},
};

constexpr DialogTemplate kBugReport{
    .style = 0x90C800C0,
    .rect = {52, 36, 243, 200},
    .caption = "Program Beta-Test Bug Report/Suggestion Form",
    .className = "bordlg",
    .font = {8, "MS Sans Serif"},
    .items = kBugReportItems,
};

// kMenuSeparator sits between item groups. Apart from 30001 and 30002, each id here has a hint in
// kHints; the string table test relies on 30001 having none.
constexpr MenuItemTemplate kFileMenu[] = {
    {.text = "&Check For Mail...", .id = 30002}, kMenuSeparator,
    {.text = "&Preferences...", .id = 30001},    kMenuSeparator,
    {.text = "E&xit\tAlt+F4", .id = 24310},
};
constexpr MenuItemTemplate kEditMenu[] = {
    {.text = "&Add Mailbox", .id = 24322},
    {.text = "&Edit Mailbox", .id = 24323},
    {.text = "&Delete Mailbox", .id = 24325},
};
// Contents and Using help start greyed through MF_GRAYED; every other item keeps the default
// flags.
constexpr MenuItemTemplate kHelpMenu[] = {
    {.text = "&Contents", .id = 2001, .flags = MF_GRAYED},
    {.text = "&Using help", .id = 2002, .flags = MF_GRAYED},
    kMenuSeparator,
    {.text = "Send &Bug Report", .id = 30003},
    kMenuSeparator,
    {.text = "&About...", .id = 2009},
};
// Bar items carry a popup instead of a command id.
constexpr MenuItemTemplate kMenuBar[] = {
    {.text = "&File", .popup = kFileMenu},
    {.text = "&Edit", .popup = kEditMenu},
    {.text = "&Help", .popup = kHelpMenu},
};
constexpr MenuTemplate kMainMenu{.items = kMenuBar};

// Ins, Del and F3 as virtual keys.
constexpr ACCEL kMainKeyEntries[] = {
    {FVIRTKEY, 0x2D, 24322},
    {FVIRTKEY, 0x2E, 24325},
    {FVIRTKEY, 0x72, 24323},
};
// The table is registered under id 100, the same id as the menu. Ins, Del and F3 send the Edit
// menu's Add, Delete and Edit commands (24322, 24325, 24323).
constexpr AcceleratorTable kMainKeys{.entries = kMainKeyEntries};

// The entries are not sorted by id, since lookups go by id. 24322 is the 28-character hint that
// the string table test cuts at several buffer sizes.
constexpr StringTableEntry kHints[] = {
    {24310, "Quits boxpeekApp and prompts to save the documents"},
    {24322, "Adds a mailbox to be checked"},
    {24323, "Modifies the selected mailbox"},
    {24325, "Deletes the selected mailbox"},
    {2001, "Help table of contents"},
    {2002, "Help on using online Help"},
    {2009, "About the boxpeek application"},
    {65535, "File/document operations"},
    {24320, "Edit operations"},
    {2000, "Access online help"},
};
constexpr StringTable kStrings{.entries = kHints};

// Unlike the other entries, StringTableResource takes no id here. The bitmap, cursor and icon take
// their bytes from the embedded file arrays.
const Resource kTestResources[] = {
    DialogResource(1004, kBugReport),       MenuResource(100, kMainMenu),
    AcceleratorResource(100, kMainKeys),    StringTableResource(kStrings),
    BitmapResource(1501, test_picture_bmp), CursorResource(24000, test_cursor_cur),
    IconResource(1001, test_icon_ico),
};

}  // namespace

// Adds the set to whatever is already registered; fixtures that need only this set call
// ResetResources first.
void RegisterTestResources() {
    RegisterResources(kTestResources);
}
