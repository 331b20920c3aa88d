// The gallery as a person runs it on an X server: its window as the window manager sees it,
// its real controls clicked, typed and pasted into, a menu chosen and a scroll thumb dragged
// with the mouse, the same pixels as the headless display draws, and the normal shut-down when
// it is told to end or loses its display.
//
// Where to point the mouse is worked out by the layer itself: the test lays the same gallery
// out under the headless display (whose pixels the X server shows unchanged, as one test here
// checks) and reads the places of its controls and menu items from it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_platform.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/idle_hook.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_metrics.h"
#include "platform/user/user.h"
#include "tests/support/subprocess.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"
#include "tools/gallery/gallery_window.h"

namespace {

constexpr int kTimeLimitMs = 10000;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Places in the gallery's window, relative to its top-left corner (frame included), as the X
// window has them.
struct GalleryPlaces {
    POINT edit, button, checkBox;
    POINT viewMenu;            // the View item on the menu bar
    POINT ownerDrawItem;       // "Owner-Drawn List..." on the open View menu
    POINT thumbFrom, thumbTo;  // a drag of the list's scroll thumb
    int topAfterDrag = 0;      // the list's first line after that drag
};

GalleryPlaces MeasureGallery() {
    headless::ResetPlatform();
    HWND gallery = MakeGalleryWindow(nullptr);
    headless::RunFor(100);
    RECT window;
    GetWindowRect(gallery, &window);
    auto inWindow = [&](POINT screen) {
        return POINT{screen.x - window.left, screen.y - window.top};
    };
    auto controlCentre = [&](int id) {
        RECT r;
        GetWindowRect(GetDlgItem(gallery, id), &r);
        return inWindow(Centre(r));
    };
    GalleryPlaces p;
    p.edit = controlCentre(kNameEditId);
    p.button = controlCentre(kPressButtonId);
    p.checkBox = controlCentre(kCheckBoxId);

    RECT bar = MenuBarOnScreen(gallery);
    RECT viewOnScreen = LayoutMenuBar(GetMenu(gallery), bar)[kViewMenuPosition];
    p.viewMenu = inWindow(Centre(viewOnScreen));
    // The popup opens where the layer puts it: open it once to see.
    PopupLayout view = LayoutPopup(GetSubMenu(GetMenu(gallery), kViewMenuPosition));
    RECT popup{};
    bool opened = false;
    SetIdleHook([&] {
        HWND under = WindowFromPoint(POINT{viewOnScreen.left + 4, bar.bottom + 4});
        if (!opened && under && under != gallery) {
            opened = true;
            GetWindowRect(under, &popup);
            EndMenu();
        }
    });
    headless::Click(Centre(viewOnScreen));
    headless::RunFor(100);
    SetIdleHook({});
    EXPECT_TRUE(opened) << "the View menu did not open";
    HMENU viewMenu = GetSubMenu(GetMenu(gallery), kViewMenuPosition);
    size_t position = 0;
    while (position < view.items.size() &&
           GetMenuItemID(viewMenu, static_cast<int>(position)) != kCmShowOwnerDrawList) {
        ++position;
    }
    EXPECT_LT(position, view.items.size()) << "no Owner-Drawn List item on the View menu";
    RECT item = position < view.items.size() ? view.items[position] : RECT{};
    OffsetRect(&item, popup.left, popup.top);
    p.ownerDrawItem = inWindow(Centre(item));

    // The thumb lies at the top of the vertical bar, just below its up arrow, while the list
    // shows its first line.
    HWND list = GetDlgItem(gallery, kLinesListId);
    RECT box;
    GetWindowRect(list, &box);
    POINT from{box.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2,
               box.top + 1 + GetSystemMetrics(SM_CYVSCROLL) + 4};
    POINT to{from.x, from.y + (box.bottom - box.top) / 3};
    p.thumbFrom = inWindow(from);
    p.thumbTo = inWindow(to);
    headless::Drag(from, to, 6);
    headless::RunFor(100);
    p.topAfterDrag = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    EXPECT_GT(p.topAfterDrag, 0) << "the drag did not take the thumb";
    DestroyWindow(gallery);
    return p;
}

const GalleryPlaces& Places() {
    static const GalleryPlaces places = MeasureGallery();
    return places;
}

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        Places();
        marker_ = dir_.Path() + "/ended.txt";
        ASSERT_TRUE(gallery_.Start(BOXPEEK_GALLERY, {"gallery", "--end-marker", marker_},
                                   {"DISPLAY=" + x_.Name()}, dir_.Path() + "/output.txt"));
        ASSERT_FALSE((window_ = WaitForWindow(kGalleryCaption)).empty())
            << ReadFile(dir_.Path() + "/output.txt");
    }

    // The X window with that title, once it is on the screen; empty when it does not come.
    std::string WaitForWindow(const std::string& title) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeLimitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string out;
            if (RunOnDisplay(x_.Name(), {"xdotool", "search", "--name", "^" + title + "$"}, &out) &&
                !out.empty()) {
                return out.substr(0, out.find('\n'));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    // How many of the gallery's X windows are shown (its window, its menus and dialogs).
    int ShownWindows() {
        std::string out;
        RunOnDisplay(x_.Name(), {"xdotool", "search", "--onlyvisible", "--class", "boxpeek"}, &out);
        return static_cast<int>(std::count(out.begin(), out.end(), '\n'));
    }

    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        ASSERT_TRUE(RunOnDisplay(x_.Name(), arguments)) << arguments[1];
    }

    void MoveTo(POINT inWindow) {
        Xdotool({"mousemove", "--window", window_, std::to_string(inWindow.x),
                 std::to_string(inWindow.y)});
    }

    void ClickAt(POINT inWindow) {
        MoveTo(inWindow);
        Xdotool({"click", "1"});
    }

    // Ends the gallery with signal and returns what its normal shut-down wrote.
    std::string EndWith(int signal) {
        int status = gallery_.Stop(signal, kTimeLimitMs);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return ReadFile(marker_);
    }

    XvfbServer x_;
    TempDir dir_;
    ChildProcess gallery_;
    std::string marker_;
    std::string window_;
};

TEST_F(Gallery, ItsWindowTellsTheWindowManagerItsTitleClassSizeAndIcon) {
    std::string out;
    ASSERT_TRUE(RunOnDisplay(x_.Name(), {"xprop", "-id", window_}, &out));
    const char* expected[] = {
        "_NET_WM_NAME(UTF8_STRING) = \"boxpeek gallery\"",
        "WM_CLASS(STRING) = \"boxpeek\", \"boxpeek\"",
        "WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW",
        "program specified minimum size",  // no sizing border: a fixed size
        "_NET_WM_WINDOW_TYPE_NORMAL",
        "Icon (32 x 32)",  // _NET_WM_ICON, in both sizes
        "Icon (16 x 16)",
    };
    for (const char* line : expected) {
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    }
}

TEST_F(Gallery, ClicksTypingAndAPasteReachTheRealControlsThenSigtermEndsNormally) {
    ClickAt(Places().edit);
    Xdotool({"type", "--delay", "20", "Hello, X"});
    ChildProcess clip;
    ASSERT_TRUE(clip.Start("/usr/bin/sh",
                           {"sh", "-c",
                            "printf ' and caf\\303\\251' | xclip -quiet -loops 1 -i -selection "
                            "clipboard"},
                           {"DISPLAY=" + x_.Name()}));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // xclip owns the clipboard
    Xdotool({"key", "ctrl+v"});
    EXPECT_EQ(clip.Wait(kTimeLimitMs), 0) << "the gallery never asked for the clipboard";
    ClickAt(Places().button);
    Xdotool({"click", "1"});  // quick enough to be a double-click: a button counts it as a press
    ClickAt(Places().checkBox);
    std::string ended = EndWith(SIGTERM);
    const char* expected[] = {"ended normally\n", "edit: Hello, X and caf\xE9\n", "presses: 2\n",
                              "checked: 1\n", "command: 0\n"};
    for (const char* line : expected) {
        EXPECT_NE(ended.find(line), std::string::npos) << line << "\n" << ended;
    }
}

TEST_F(Gallery, AMenuItemChosenWithTheMouseRunsItsCommand) {
    int shown = ShownWindows();
    ClickAt(Places().viewMenu);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeLimitMs);
    while (ShownWindows() == shown && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_GT(ShownWindows(), shown) << "the menu did not open";
    ClickAt(Places().ownerDrawItem);
    EXPECT_FALSE(WaitForWindow(kOwnerDrawCaption).empty()) << "its window did not open";
    std::string ended = EndWith(SIGTERM);
    EXPECT_NE(ended.find("command: " + std::to_string(kCmShowOwnerDrawList) + "\n"),
              std::string::npos)
        << ended;
}

TEST_F(Gallery, DraggingTheListsScrollThumbScrollsIt) {
    MoveTo(Places().thumbFrom);
    Xdotool({"mousedown", "1"});
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        POINT from = Places().thumbFrom;
        POINT to = Places().thumbTo;
        MoveTo(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    Xdotool({"mouseup", "1"});
    std::string ended = EndWith(SIGTERM);
    EXPECT_NE(ended.find("list top: " + std::to_string(Places().topAfterDrag) + "\n"),
              std::string::npos)
        << ended;
}

TEST_F(Gallery, TheServerShowsThePixelsTheHeadlessDisplayDraws) {
    std::string headless = dir_.Path() + "/headless";
    ASSERT_EQ(mkdir(headless.c_str(), 0755), 0);
    ProcessResult drawn = RunProcess(BOXPEEK_GALLERY, {"gallery", "--screenshots", headless});
    ASSERT_TRUE(drawn.exited && drawn.exitCode == 0) << drawn.err;
    std::string fromServer = dir_.Path() + "/x11.png";
    ASSERT_TRUE(RunOnDisplay(x_.Name(), {"import", "-window", window_, fromServer}));
    // compare prints how many pixels differ on stderr, and exits 1 when any do.
    ProcessResult compared = RunProcess("/usr/bin/compare", {"compare", "-metric", "AE", fromServer,
                                                             headless + "/gallery.png", "null:"});
    EXPECT_EQ(compared.err, "0") << "pixels that differ";
    EXPECT_TRUE(compared.exited && compared.exitCode == 0);
    EndWith(SIGTERM);
}

TEST_F(Gallery, LosingTheDisplayStillEndsNormally) {
    x_.Kill();
    int status = gallery_.Wait(kTimeLimitMs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_NE(ReadFile(marker_).find("ended normally"), std::string::npos);
}

TEST(GalleryWithoutDisplay, SaysSoInOneLineAndFails) {
    ChildProcess gallery;
    TempDir dir;
    std::string output = dir.Path() + "/output.txt";
    ASSERT_TRUE(gallery.Start(BOXPEEK_GALLERY, {"gallery"}, {"DISPLAY=:999"}, output));
    int status = gallery.Wait(kTimeLimitMs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    std::string said = ReadFile(output);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("DISPLAY=:999"), std::string::npos) << said;
    EXPECT_NE(said.find("boxpeek-check"), std::string::npos) << said;
}

}  // namespace
