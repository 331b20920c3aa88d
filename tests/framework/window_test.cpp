// Windows: children are made in creation order before the set-up hook runs, the clean-up hook
// runs as the window goes, the paint hook draws with a paint DC, and the cursor a window asks
// for shows over its client area.
#include <string>
#include <vector>

#include "framework/dc.h"
#include "framework/window.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Shared log of hook calls, in call order, filled by every TTracedChild and TPainted; the fixture
// clears it so each test sees only its own windows.
std::vector<std::string> hooks;

class TTracedChild : public TWindow {
public:
    TTracedChild(TWindow* parent, const char* name) : TWindow(parent, name) {
        Attr.W = Attr.H = 10;
    }

protected:
    void SetupWindow() override {
        TWindow::SetupWindow();
        // The entry is pushed after the base set-up returns, and the first test expects both
        // children's entries before the parent's.
        hooks.push_back("setup " + GetTitle());
    }
    void CleanupWindow() override { hooks.push_back("cleanup " + GetTitle()); }
};

class TPainted : public TWindow {
public:
    TPainted() : TWindow(nullptr, "Painted") {
        Attr.X = 100;
        Attr.Y = 100;
        Attr.W = 200;
        Attr.H = 150;
        // Children are constructed first then second; the first test expects the first-made child
        // to be the one GW_CHILD returns.
        first = new TTracedChild(this, "first");
        second = new TTracedChild(this, "second");
    }
    TWindow* first;
    TWindow* second;

protected:
    void SetupWindow() override {
        TWindow::SetupWindow();
        // Both handles are tested after the base set-up returns, so "yes" records that the
        // children's windows already exist by then.
        hooks.push_back(std::string("setup parent, children made: ") +
                        (first->GetHandle() && second->GetHandle() ? "yes" : "no"));
    }
    // Fills client square (40,40)-(60,60) red. The paint test samples (50,50) inside it and
    // (20,20) outside it, where the window background colour should remain.
    void Paint(TDC& dc, bool, RECT&) override {
        TBrush red(RGB(255, 0, 0));
        RECT square{40, 40, 60, 60};
        FillRect(dc, &square, red);
    }
};

class Windows : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        hooks.clear();
    }
};

TEST_F(Windows, ChildrenAreMadeInOrderBeforeTheParentsSetUpAndCleanedUpAsTheyGo) {
    {
        TPainted window;
        window.Create();
        EXPECT_EQ(GetWindow(window.GetHandle(), GW_CHILD), window.first->GetHandle());
        // Destroy clears the handles of the parent and its children. It logs a clean-up for each
        // child, but none for the parent, which has no CleanupWindow override.
        window.Destroy();
        EXPECT_EQ(window.GetHandle(), nullptr);
        EXPECT_EQ(window.first->GetHandle(), nullptr);
    }
    // Checked after the window's scope ends, so its destruction must add no further entries to the
    // exact list.
    EXPECT_EQ(hooks, (std::vector<std::string>{"setup first", "setup second",
                                               "setup parent, children made: yes", "cleanup first",
                                               "cleanup second"}));
}

TEST_F(Windows, ThePaintHookDrawsTheClientArea) {
    TPainted window;
    window.Create();
    window.Show(SW_SHOWNORMAL);
    // Pump handles the pending messages so the paint hook has run before any pixel is read.
    headless::Pump();
    POINT inside{50, 50};
    ClientToScreen(window.GetHandle(), &inside);
    EXPECT_EQ(headless::ScreenPixel(inside), 0xFF0000u);
    POINT outside{20, 20};
    ClientToScreen(window.GetHandle(), &outside);
    // Background pixels go through PixelFromColorRef because a COLORREF and the screen pixel
    // format order their bytes differently; red reads as 0xFF0000 on screen.
    EXPECT_EQ(headless::ScreenPixel(outside), PixelFromColorRef(GetSysColor(COLOR_WINDOW)));
}

TEST_F(Windows, TheCursorAWindowAsksForShowsOverItsClientArea) {
    TPainted window;
    window.Create();
    window.Show(SW_SHOWNORMAL);
    // The pointer is put over the window first, so the window is under it when it asks for its
    // cursor.
    headless::MoveMouse(CentreOf(window.GetHandle()));
    headless::Pump();
    window.SetCursor(nullptr, IDC_SIZEWE);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE)) << "at once, under the pointer";
    // The cursor is set back to the arrow so the next check shows that the window applies its
    // cursor again on pointer movement.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // Five pixels to the right of the centre still lies inside the 200-wide client area.
    headless::MoveMouse(POINT{CentreOf(window.GetHandle()).x + 5, CentreOf(window.GetHandle()).y});
    headless::Pump();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE)) << "again as the pointer moves";
}

}  // namespace
