// List boxes: the selection operations answer the same way whichever selection mode the style
// chose, and owner-drawn lines without texts carry the data they were added with.
#include <functional>
#include <vector>

#include "framework/list_box.h"
#include "platform/display/headless/headless_input.h"
#include "platform/user/controls/listbox_styles.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Every test adds this many lines, and GetSelIndexes is offered one slot more, so a fill past the
// selection would show.
constexpr int kLines = 5;

// A top-level host that owns one list box with id 24500; its style adds the selection mode under
// test to a fixed base.
class THost : public TWindow {
public:
    explicit THost(DWORD listStyle) : TWindow(nullptr, "Host") {
        Attr.Style = WS_OVERLAPPEDWINDOW;
        Attr.X = 50;
        Attr.Y = 50;
        Attr.W = 240;
        Attr.H = 200;
        list = new TListBox(this, 24500, 10, 10, 200, 120);
        // LBS_NOINTEGRALHEIGHT keeps the list at the height given rather than rounding it to whole
        // lines, so the lines' rectangles stay as placed.
        list->Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS |
                           LBS_NOINTEGRALHEIGHT | listStyle;
    }
    TListBox* list;
};

// The screen point in the middle of a line.
POINT LineCentre(HWND list, int index) {
    // LB_GETITEMRECT gives the line in the list's client coordinates, and ClientToScreen turns its
    // centre into the screen point that headless::Click takes.
    RECT line{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&line));
    POINT at{(line.left + line.right) / 2, (line.top + line.bottom) / 2};
    ClientToScreen(list, &at);
    return at;
}

class ListBoxes : public FrameworkTest {};

TEST_F(ListBoxes, SelectionOperationsAnswerForTheModeTheStyleChose) {
    struct Case {
        const char* what;
        DWORD mode;
        std::function<void(TListBox&)> act;
        // The expected answers are GetSelIndex, GetSelCount and GetSelIndexes' return value, then
        // the indexes it fills. Single mode answers -1 from GetSelIndexes, and the multiple modes
        // answer -1 from GetSelIndex.
        int selIndex;
        int selCount;
        int indexesAnswer;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {"single, nothing chosen", 0, [](TListBox&) {}, -1, 0, -1, {}},
        {"single, the program chooses line 2",
         0,
         [](TListBox& l) { l.SetSelIndex(2); },
         2,
         1,
         -1,
         {}},
        {"single, the user clicks line 3",
         0,
         [](TListBox& l) {
             headless::Click(LineCentre(l.GetHandle(), 3));
             // Pump lets the queued click reach the list before the checks read the selection.
             headless::Pump();
         },
         3,
         1,
         -1,
         {}},
        {"single, SetSel is a multiple-selection operation",
         0,
         [](TListBox& l) { EXPECT_EQ(l.SetSel(1, true), -1); },
         -1,
         0,
         -1,
         {}},
        {"single, -1 clears the selection",
         0,
         [](TListBox& l) {
             l.SetSelIndex(2);
             l.SetSelIndex(-1);
         },
         -1,
         0,
         -1,
         {}},
        {"multiple, two lines chosen by the program",
         LBS_MULTIPLESEL,
         [](TListBox& l) {
             l.SetSel(3, true);
             l.SetSel(1, true);
         },
         -1,
         2,
         2,
         {1, 3}},
        {"multiple, SetSelIndex changes nothing",
         LBS_MULTIPLESEL,
         [](TListBox& l) { EXPECT_EQ(l.SetSelIndex(2), -1); },
         -1,
         0,
         0,
         {}},
        {"multiple, the user clicks lines 0 and 4",
         LBS_MULTIPLESEL,
         [](TListBox& l) {
             headless::Click(LineCentre(l.GetHandle(), 0));
             headless::Click(LineCentre(l.GetHandle(), 4));
             headless::Pump();
         },
         -1,
         2,
         2,
         {0, 4}},
        {"multiple, -1 selects every line",
         LBS_MULTIPLESEL,
         [](TListBox& l) { l.SetSel(-1, true); },
         -1,
         kLines,
         kLines,
         {0, 1, 2, 3, 4}},
        {"extended, one line clicked",
         LBS_EXTENDEDSEL,
         [](TListBox& l) {
             // A plain click in extended mode selects just that line, and the mode still counts as
             // multiple, so GetSelIndex answers -1.
             headless::Click(LineCentre(l.GetHandle(), 2));
             headless::Pump();
         },
         -1,
         1,
         1,
         {2}},
    };
    // Each case builds a fresh host, so no selection carries over from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        THost host(c.mode);
        host.Create();
        host.Show(SW_SHOWNORMAL);
        for (int i = 0; i < kLines; ++i) {
            host.list->AddString("line");
        }
        headless::Pump();
        // Both LBS_MULTIPLESEL and LBS_EXTENDEDSEL, the non-zero modes here, count as multiple
        // selection.
        EXPECT_EQ(host.list->IsMultipleSelection(), c.mode != 0);
        c.act(*host.list);
        EXPECT_EQ(host.list->GetSelIndex(), c.selIndex);
        EXPECT_EQ(host.list->GetSelCount(), c.selCount);
        // Every slot starts at -7, a value no index takes. Resizing to the answer then compares
        // only the filled slots, and a negative answer leaves an empty vector.
        std::vector<int> indexes(kLines + 1, -7);
        int answer = host.list->GetSelIndexes(indexes.data(), kLines + 1);
        EXPECT_EQ(answer, c.indexesAnswer);
        indexes.resize(static_cast<size_t>(answer < 0 ? 0 : answer));
        EXPECT_EQ(indexes, c.indexes);
    }
}

// With all five lines selected, a maximum of 2 fills only indexes 0 and 1 and answers 2, not 5.
TEST_F(ListBoxes, GetSelIndexesFillsNoMoreThanItIsAllowed) {
    THost host(LBS_MULTIPLESEL);
    host.Create();
    for (int i = 0; i < kLines; ++i) {
        host.list->AddString("line");
    }
    host.list->SetSel(-1, true);
    int indexes[3] = {-7, -7, -7};
    EXPECT_EQ(host.list->GetSelIndexes(indexes, 2), 2);
    EXPECT_EQ(indexes[0], 0);
    EXPECT_EQ(indexes[1], 1);
    EXPECT_EQ(indexes[2], -7) << "past the maximum";
}

TEST_F(ListBoxes, OwnerDrawnLinesWithoutTextsKeepTheDataTheyAreGiven) {
    THost host(0);
    // The style is replaced before Create; it drops LBS_HASSTRINGS, so the owner-drawn lines hold
    // no text.
    host.list->Attr.Style =
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
    host.Create();
    // The array is static so that the pointer compared with GetItemData has one fixed address for
    // the whole test.
    static const char empty[] = "";
    EXPECT_EQ(host.list->AddString(empty), 0);
    EXPECT_EQ(host.list->AddString(empty), 1);
    EXPECT_EQ(host.list->GetItemData(1), reinterpret_cast<LPARAM>(empty))
        << "the item pointer stands as the line's data";
    EXPECT_NE(host.list->SetItemData(1, 4242), LB_ERR);
    EXPECT_EQ(host.list->GetItemData(1), 4242);
    EXPECT_EQ(host.list->GetItemData(2), LB_ERR) << "no such line";
    // Index 5 is past the two lines, so the delete fails and the count stays 2.
    EXPECT_EQ(host.list->DeleteString(5), LB_ERR);
    EXPECT_EQ(host.list->GetCount(), 2);
    EXPECT_EQ(host.list->DeleteString(0), 1) << "answers the lines left";
    EXPECT_EQ(host.list->GetItemData(0), 4242);
    host.list->ClearList();
    EXPECT_EQ(host.list->GetCount(), 0);
}

}  // namespace
