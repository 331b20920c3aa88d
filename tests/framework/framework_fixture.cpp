/*
 * Builds the resource set every framework test starts from, and runs scripted test steps from the
 * headless platform's idle hook. SetUp resets the headless platform and the resource registry
 * before it registers kResources, so no test sees windows or resources left by another. Script
 * stores the steps and a next index. Each time the idle hook fires it runs one step and posts an
 * empty message so that the loop comes round again. ScriptDone compares the index with the step
 * count, and TearDown clears the hook, which captures this, so it is not left set after the
 * fixture.
 */
#include "tests/framework/framework_fixture.h"

#include <filesystem>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_registry.h"
#include "platform/resources/string_table.h"

namespace {

// Exit's id 24310 has no kCm constant; kStrings uses the same id to give Exit its long hint.
constexpr MenuItemTemplate kFileItems[] = {
    {.text = "&Open...\tF3", .id = kCmOpen},
    {.text = "O&rphan\tF4", .id = kCmOrphan},
    kMenuSeparator,
    {.text = "E&xit", .id = 24310},
};
constexpr MenuItemTemplate kHelpItems[] = {{.text = "&About...", .id = kCmAbout}};
constexpr MenuItemTemplate kBar[] = {{.text = "&File", .popup = kFileItems},
                                     {.text = "&Help", .popup = kHelpItems}};
constexpr MenuTemplate kMenu{.items = kBar};

// Each entry maps a virtual key to a menu command: F3 to kCmOpen, F4 to kCmOrphan and F5 to
// kCmAbout. Exit has no key.
constexpr ACCEL kKeys[] = {
    {FVIRTKEY, VK_F3, kCmOpen}, {FVIRTKEY, VK_F4, kCmOrphan}, {FVIRTKEY, VK_F5, kCmAbout}};
constexpr AcceleratorTable kAccelerators{.entries = kKeys};

// Hints are keyed by command id, so Open and Exit have one and Orphan and About have none.
constexpr StringTableEntry kStrings[] = {{kCmOpen, kOpenHint}, {24310, kExitHint}};
constexpr StringTable kStringTable{.entries = kStrings};

// Ids 1 and 2 are the standard OK and Cancel ids, so the buttons below answer as those commands.
constexpr DialogItemTemplate kRecordItems[] = {
    {.className = "EDIT", .id = 101, .rect = {8, 8, 120, 12}, .style = 0x50810080},
    {.className = "EDIT", .id = 102, .rect = {8, 24, 120, 12}, .style = 0x50810080},
    {.className = "BUTTON",
     .id = 103,
     .text = "&Notify",
     .rect = {8, 40, 80, 10},
     .style = 0x50010003},
    {.className = "STATIC",
     .id = 104,
     .text = "Host",
     .rect = {140, 44, 40, 8},
     .style = 0x50000000},
    {.className = "BUTTON", .id = 1, .text = "OK", .rect = {140, 8, 40, 14}, .style = 0x50010001},
    {.className = "BUTTON",
     .id = 2,
     .text = "Cancel",
     .rect = {140, 26, 40, 14},
     .style = 0x50010000},
};
constexpr DialogTemplate kRecord{.style = 0x90C800C0,
                                 .rect = {10, 10, 190, 60},
                                 .caption = "Record",
                                 .font = {8, "MS Sans Serif"},
                                 .items = kRecordItems};

// The menu and the accelerator table are registered under the same id, kMenuId.
constexpr Resource kResources[] = {
    MenuResource(kMenuId, kMenu),
    AcceleratorResource(kMenuId, kAccelerators),
    StringTableResource(kStringTable),
    DialogResource(kRecordDialog, kRecord),
};

}  // namespace

void FrameworkTest::SetUp() {
    headless::ResetPlatform();
    ResetResources();
    // Registration comes after the reset, so these four entries are all the registry holds; a test
    // may register more on top, as the picture tests do.
    RegisterResources(kResources);
}

void FrameworkTest::TearDown() {
    headless::SetIdleHook({});
}

void FrameworkTest::Script(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    headless::SetIdleHook([this] {
        if (next_ < steps_.size()) {
            // next_ is advanced before the step runs, so a step that re-enters a message loop and
            // fires the hook again moves on to the next step instead of repeating this one.
            steps_[next_++]();
            // A step that queues nothing still lets the loop come round to the next one.
            PostMessageA(nullptr, WM_NULL, 0, 0);
        }
    });
}

// True only once every step has run; an empty script counts as done at once.
bool FrameworkTest::ScriptDone() const {
    return next_ == steps_.size();
}

// The folder comes from the BOXPEEK_SCREENSHOT_DIR build definition, and create_directories makes
// it and any missing parents on demand.
std::string FrameworkTest::ScreenshotPath(const std::string& name) {
    std::filesystem::path folder = BOXPEEK_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

// Integer division rounds toward zero, so a window spanning x from 10 to 15 has centre x 12.
POINT CentreOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
