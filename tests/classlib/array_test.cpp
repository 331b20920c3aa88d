/*
 * Tests the two array templates through their public calls. TArray grows its capacity by a fixed
 * step and keeps order. Detach shifts later records down without shrinking. A failed growth leaves
 * both contents and capacity untouched. TIArray deletes the objects it holds when they are
 * detached or when it is destroyed.
 */
#include "classlib/array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Contents(const TArray<int>& array) {
    std::vector<int> values;
    for (unsigned i = 0; i < array.Count(); ++i) {
        values.push_back(array[i]);
    }
    return values;
}

TEST(TArray, GrowsByWholeStepsAndKeepsOrder) {
    TArray<int> array(6, 5);
    EXPECT_EQ(array.Capacity(), 6u);
    struct Case {
        int adds;
        unsigned capacity;
    };
    // Capacities run 6, 11, 16, 21: the seventh add grows to 11, the twelfth to 16.
    for (Case c : {Case{6, 6}, Case{7, 11}, Case{11, 11}, Case{12, 16}, Case{17, 21}}) {
        while (array.Count() < static_cast<unsigned>(c.adds)) {
            // Each value is ten times its index, so the final loop can check order after every
            // growth.
            ASSERT_TRUE(array.Add(static_cast<int>(array.Count()) * 10));
        }
        EXPECT_EQ(array.Capacity(), c.capacity) << "after " << c.adds << " adds";
    }
    for (unsigned i = 0; i < array.Count(); ++i) {
        EXPECT_EQ(array[i], static_cast<int>(i) * 10);
    }
}

TEST(TArray, DetachMovesLaterRecordsDownAndNeverShrinks) {
    TArray<int> array(6, 5);
    for (int v : {1, 2, 3}) {
        array.Add(v);
    }
    EXPECT_TRUE(array.Detach(0));
    EXPECT_EQ(Contents(array), (std::vector<int>{2, 3}));
    // With two records left, index 2 equals the count and is rejected.
    EXPECT_FALSE(array.Detach(2)) << "an index at the count removes nothing";
    EXPECT_EQ(Contents(array), (std::vector<int>{2, 3}));
    EXPECT_TRUE(array.Detach(1));
    EXPECT_TRUE(array.Detach(0));
    EXPECT_EQ(array.Count(), 0u);
    EXPECT_EQ(array.Capacity(), 6u);
    EXPECT_TRUE(array.Add(9));
    EXPECT_EQ(Contents(array), (std::vector<int>{9}));
}

// A record whose copy can be made to fail, to see that the array is left as it was.
struct Fragile {
    static inline int allocationsLeft = 1 << 30;
    int value = 0;
    // Only the nothrow array form is replaced, so the test counts on growth allocating that way. A
    // count at or below zero makes the next allocation return null.
    static void* operator new[](size_t size, const std::nothrow_t&) noexcept {
        if (allocationsLeft-- <= 0) {
            return nullptr;
        }
        return ::operator new[](size, std::nothrow);
    }
    static void operator delete[](void* p) { ::operator delete[](p); }
};

TEST(TArray, FailedGrowthLeavesTheArrayAsItWas) {
    TArray<Fragile> array(2, 5);
    array.Add({1});
    array.Add({2});
    // The third add needs growth from 2 to 7 slots, and that growth now fails.
    Fragile::allocationsLeft = 0;
    EXPECT_FALSE(array.Add({3}));
    Fragile::allocationsLeft = 1 << 30;
    EXPECT_EQ(array.Count(), 2u);
    EXPECT_EQ(array.Capacity(), 2u);
    EXPECT_EQ(array[0].value, 1);
    EXPECT_EQ(array[1].value, 2);
    EXPECT_TRUE(array.Add({3}));
    // 2 plus the step of 5.
    EXPECT_EQ(array.Capacity(), 7u);
}

struct Counted {
    // Counts live instances, so the test can see which ones the array deleted.
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};

TEST(TIArray, OwnsWhatItHolds) {
    {
        TIArray<Counted> array(1, 1);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(array.Add(new Counted));
        }
        EXPECT_EQ(Counted::alive, 4);
        EXPECT_TRUE(array.Detach(1));
        EXPECT_EQ(Counted::alive, 3);
        EXPECT_EQ(array.Count(), 3u);
    }
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
