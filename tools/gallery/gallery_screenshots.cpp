#include "tools/gallery/gallery_screenshots.h"

#include <cstdio>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_platform.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/idle_hook.h"
#include "platform/user/user.h"
#include "tools/gallery/framework_page.h"
#include "tools/gallery/gallery_window.h"
#include "tools/gallery/owner_draw_list.h"

namespace {

// Long enough for every window to be drawn, in the headless display's own time.
constexpr std::uint64_t kSettleMs = 100;

bool Shoot(const char* caption, const std::string& path) {
    HWND window = headless::FindTopLevel(caption);
    if (window && headless::ScreenshotWindow(window, path)) {
        return true;
    }
    std::fprintf(stderr, "gallery: cannot write %s\n", path.c_str());
    return false;
}

// The list moved down to the middle and to its right end, another line selected.
void ScrollMailboxes() {
    HWND list = GetDlgItem(headless::FindTopLevel(kOwnerDrawCaption), kMailboxListId);
    SendMessageA(list, LB_SETTOPINDEX, 140, 0);
    SendMessageA(list, LB_SETCURSEL, 146, 0);
    SendMessageA(list, WM_HSCROLL, SB_RIGHT, 0);
}

}  // namespace

bool WriteGalleryScreenshots(const std::string& directory) {
    headless::ResetPlatform();
    HWND gallery = MakeGalleryWindow(nullptr);
    headless::RunFor(kSettleMs);
    bool written = Shoot(kGalleryCaption, directory + "/gallery.png");
    struct Shot {
        UINT command;
        const char* caption;
        const char* file;
    };
    const Shot shots[] = {
        {kCmShowControls, kControlsCaption, "controls.png"},
        {kCmShowCustomControls, kCustomControlsCaption, "custom_controls.png"},
        {kCmShowCustomControlsGray, kCustomControlsGrayCaption, "custom_controls_gray.png"},
        {kCmShowOwnerDrawList, kOwnerDrawCaption, "owner_draw_list.png"},
    };
    for (const Shot& shot : shots) {
        SendMessageA(gallery, WM_COMMAND, shot.command, 0);
        headless::RunFor(kSettleMs);
        written = Shoot(shot.caption, directory + "/" + shot.file) && written;
    }
    ScrollMailboxes();
    headless::RunFor(kSettleMs);
    written = Shoot(kOwnerDrawCaption, directory + "/owner_draw_list_scrolled.png") && written;

    // The message box runs its own loop: its picture is taken from inside it, then Enter
    // answers it. The flag lives outside the hook, which is copied on each run.
    bool boxShot = false;
    SetIdleHook([&] {
        if (!boxShot && headless::FindTopLevel(kMessageBoxCaption)) {
            boxShot = true;
            written = Shoot(kMessageBoxCaption, directory + "/message_box.png") && written;
            headless::Key(VK_RETURN);
        }
    });
    SendMessageA(gallery, WM_COMMAND, kCmShowMessageBox, 0);
    SetIdleHook({});
    written = boxShot && written;

    if (!WriteFrameworkScreenshots(directory)) {
        std::fprintf(stderr, "gallery: cannot write the framework's screenshots\n");
        written = false;
    }
    DestroyWindow(gallery);
    return written;
}
