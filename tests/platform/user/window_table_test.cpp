// Window handles: slots with generations, so a stale handle misses a newer window in its slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/user/internal/window_table.h"

namespace {

// The low 16 bits of a handle are its slot; the bits above hold the generation.
std::uintptr_t Slot(HWND h) {
    return reinterpret_cast<std::uintptr_t>(h) & 0xFFFF;
}

TEST(WindowTable, FreedSlotIsReusedOnlyAfterTheOthersWithANewGeneration) {
    WindowTable table;
    Window* first = table.Insert(std::make_unique<Window>());
    HWND stale = first->handle;
    table.Erase(first);
    EXPECT_EQ(table.Find(stale), nullptr);

    // Inserts without erasing, up to 0x10000 times, until a window lands in the freed slot.
    // Keeping every other window live forces the table to move past the slots in use.
    Window* reused = nullptr;
    std::vector<Window*> live;
    for (int i = 0; i < 0x10000 && !reused; ++i) {
        Window* w = table.Insert(std::make_unique<Window>());
        ASSERT_NE(w, nullptr);
        if (Slot(w->handle) == Slot(stale)) {
            reused = w;
        }
        live.push_back(w);
    }
    ASSERT_NE(reused, nullptr);
    EXPECT_GT(live.size(), 0xFF00u) << "a freed slot waits until the others were used";
    EXPECT_NE(reused->handle, stale);
    EXPECT_EQ(table.Find(stale), nullptr);
    EXPECT_EQ(table.Find(reused->handle), reused);
}

TEST(WindowTable, FullTableRefusesAndNeverHandsOutTheBroadcastSlot) {
    WindowTable table;
    int count = 0;
    // Fills the table with 0xFFFE windows, one in every slot except 0 and 0xFFFF, after which
    // Insert returns null.
    while (Window* w = table.Insert(std::make_unique<Window>())) {
        ASSERT_NE(Slot(w->handle), 0u);
        ASSERT_NE(Slot(w->handle), 0xFFFFu);
        ++count;
        ASSERT_LE(count, 0xFFFE);
    }
    EXPECT_EQ(count, 0xFFFE);
}

TEST(WindowTable, HandleWithoutGenerationFindsTheLiveWindow) {
    WindowTable table;
    Window* w = table.Insert(std::make_unique<Window>());
    auto value = reinterpret_cast<std::uintptr_t>(w->handle);
    // A high word of 0 or 0xFFFF finds the live window whatever its generation, while a wrong
    // generation, value + 0x10000, does not.
    for (std::uintptr_t high : {std::uintptr_t{0}, std::uintptr_t{0xFFFF}}) {
        EXPECT_EQ(table.Find(reinterpret_cast<HWND>((high << 16) | (value & 0xFFFF))), w);
    }
    EXPECT_EQ(table.Find(reinterpret_cast<HWND>(value + 0x10000)), nullptr);
}

}  // namespace
