// A surface with a DC on it, and GDI reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi.h"

// Each test gets a fresh 64 by 48 surface filled with kBackground and one DC over all of it.
// GdiReset runs before setup and again after the DC is deleted, so state left by one test does not
// reach the next.
class GdiTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kBackground = 0x102030;

    void SetUp() override {
        GdiReset();
        surface_.Resize(64, 48);
        Clear(kBackground);
        // The DC's origin is the surface's top-left corner, and its single clip rectangle covers
        // the whole surface.
        dc_ = CreateSurfaceDC(&surface_, POINT{0, 0}, {RECT{0, 0, 64, 48}});
        ASSERT_NE(dc_, nullptr);
    }
    void TearDown() override {
        DeleteSurfaceDC(dc_);
        GdiReset();
    }

    void Clear(std::uint32_t pixel) {
        std::fill(surface_.pixels.begin(), surface_.pixels.end(), pixel);
        surface_.TakeDirty();
    }
    // Callers pass x first and y second. The value is read from row y of the surface.
    std::uint32_t Pixel(int x, int y) const { return surface_.Row(y)[x]; }

    Surface surface_;
    HDC dc_ = nullptr;
};
