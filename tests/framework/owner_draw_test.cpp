// Owner-drawn list boxes: the measure, draw and delete requests reach the parent's virtual
// operations, and by default go on to the child object with the list's id.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/list_box.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/owner_draw.h"
#include "tests/framework/framework_fixture.h"

namespace {

// A log of the requests handled, as "who what id data" strings; each case clears it before it
// runs.
std::vector<std::string> requests;

// For example, Describe("grid", "draw", 1, 42) gives "grid draw 1 data 42".
std::string Describe(const char* who, const char* what, UINT id, ULONG_PTR data) {
    return std::string(who) + " " + what + " " + std::to_string(id) + " data " +
           std::to_string(data);
}

// Logs the requests only when drawsItself_ is set and ignores them otherwise.
class TDrawnList : public TListBox {
public:
    TDrawnList(TWindow* parent, bool drawsItself)
        : TListBox(parent, 24500, 0, 0, 200, 100), drawsItself_(drawsItself) {
        Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                     LBS_NOINTEGRALHEIGHT;
    }
    // Logs the control id with data 0 rather than a line, so the expected entry is "list measure
    // 24500 data 0".
    void MeasureItem(MEASUREITEMSTRUCT& item) override {
        if (drawsItself_) {
            item.itemHeight = 17;
            requests.push_back(Describe("list", "measure", item.CtlID, 0));
        }
    }
    void DrawItem(DRAWITEMSTRUCT& item) override {
        if (drawsItself_) {
            requests.push_back(Describe("list", "draw", item.itemID, item.itemData));
        }
    }
    void DeleteItem(DELETEITEMSTRUCT& item) override {
        if (drawsItself_) {
            requests.push_back(Describe("list", "delete", item.itemID, item.itemData));
        }
    }

private:
    bool drawsItself_;
};

class TGrid : public TWindow {
public:
    // Exactly one of the grid and its list logs, and drawsForList chooses which one.
    TGrid(bool drawsForList) : TWindow(nullptr, "Grid"), drawsForList_(drawsForList) {
        Attr.W = 240;
        Attr.H = 160;
        // The list is told to draw itself exactly when the grid does not.
        list = new TDrawnList(this, !drawsForList);
    }
    void MeasureItem(MEASUREITEMSTRUCT& item) override {
        if (!drawsForList_) {
            // Falls back to TWindow's default, which the test expects to pass the request on to
            // the child object that has the list's id.
            return TWindow::MeasureItem(item);
        }
        item.itemHeight = 17;
        requests.push_back(Describe("grid", "measure", item.CtlID, 0));
    }
    void DrawItem(DRAWITEMSTRUCT& item) override {
        if (!drawsForList_) {
            return TWindow::DrawItem(item);
        }
        requests.push_back(Describe("grid", "draw", item.itemID, item.itemData));
    }
    void DeleteItem(DELETEITEMSTRUCT& item) override {
        if (!drawsForList_) {
            return TWindow::DeleteItem(item);
        }
        requests.push_back(Describe("grid", "delete", item.itemID, item.itemData));
    }

    TDrawnList* list;

private:
    bool drawsForList_;
};

class OwnerDraw : public FrameworkTest {};

TEST_F(OwnerDraw, RequestsReachTheParentsOverrideOrGoOnToTheChildObject) {
    struct Case {
        bool parentDraws;
        const char* who;
    };
    // With parentDraws true every entry must come from the grid; with false, TWindow's defaults
    // must hand every request to the list.
    const Case cases[] = {{true, "grid"}, {false, "list"}};
    for (const Case& c : cases) {
        requests.clear();
        {
            // The grid lives in a block, so requests raised while it is destroyed are in the log
            // before the checks run.
            TGrid grid(c.parentDraws);
            grid.Create();
            grid.Show(SW_SHOWNORMAL);
            HWND list = grid.list->GetHandle();
            // Without LBS_HASSTRINGS, the lParam 41 or 42 is stored as the line's data, which the
            // draw and delete requests then carry.
            SendMessageA(list, LB_ADDSTRING, 0, 41);
            SendMessageA(list, LB_ADDSTRING, 0, 42);
            headless::Pump();
            SendMessageA(list, LB_DELETESTRING, 0, 0);
        }
        std::string who = c.who;
        auto has = [&](const std::string& entry) {
            return std::find(requests.begin(), requests.end(), entry) != requests.end();
        };
        EXPECT_TRUE(has(who + " measure 24500 data 0")) << who;
        EXPECT_TRUE(has(who + " draw 0 data 41")) << who;
        EXPECT_TRUE(has(who + " draw 1 data 42")) << who;
        EXPECT_TRUE(has(who + " delete 0 data 41")) << who;
        // rfind(who, 0) is 0 only when the entry starts with who, so a request that reached the
        // other object fails the case.
        for (const std::string& r : requests) {
            EXPECT_EQ(r.rfind(who, 0), 0u) << r << " reached only the " << who;
        }
    }
}

}  // namespace
